#pragma once

// The older analytics schema's labels of the frame-rate buckets.
struct MyDotDataStr {
    static constexpr const char* FpsLessThan10 = "小于10帧";
    static constexpr const char* Fps10To20 = "10~20帧";
    static constexpr const char* Fps20To30 = "20~30帧";
    static constexpr const char* Fps30To40 = "30~40帧";
    static constexpr const char* Fps40To50 = "40~50帧";
    static constexpr const char* Fps50To60 = "50~60帧";
    static constexpr const char* FpsMoreThan60 = "大于60帧";
};
