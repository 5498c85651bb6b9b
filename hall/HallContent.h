#pragma once

// The hall's scene "Hall".
void RegisterHallContent();
