#pragma once

// The hall's scene "Hall" and the templates of its song list.
void RegisterHallContent();
