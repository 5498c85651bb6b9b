#pragma once
#include <string>

#include "foundation/tables/ITableValue.h"

namespace Norvane::Excel2Json::Export {

// A row of "PostData": a set of picture post-processing values.
class TablePostData : public ITableValue {
public:
    int Id = 0;
    std::string Name;
    float BloomAmount = 0.0f;
    float BloomDiffuse = 0.0f;
    float BloomThreshold = 0.0f;
    float BloomSoftness = 0.0f;
    float Contrast = 0.0f;
    float Brightness = 0.0f;
    float Saturation = 0.0f;
    float Exposure = 0.0f;
    float Gamma = 0.0f;
    float Sharpness = 0.0f;

    // Names every field for the table reader, in file order.
    template <typename Visit>
    void VisitFields(Visit&& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("BloomAmount", BloomAmount);
        visit("BloomDiffuse", BloomDiffuse);
        visit("BloomThreshold", BloomThreshold);
        visit("BloomSoftness", BloomSoftness);
        visit("Contrast", Contrast);
        visit("Brightness", Brightness);
        visit("Saturation", Saturation);
        visit("Exposure", Exposure);
        visit("Gamma", Gamma);
        visit("Sharpness", Sharpness);
    }
};

} // namespace Norvane::Excel2Json::Export
