#pragma once

// Which analytics schema the senders follow. Unscoped so that the selector
// reads as a plain number where senders compare it ("dotType == 0").
enum DotType : int {
    shushu = 0, // the events whose names end in "_v2"
    kelsid = 1, // the older names
};
