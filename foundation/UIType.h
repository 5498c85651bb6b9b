#pragma once
#include <string>

namespace Quillet {

// Describes a panel by its resource path.
class UIType {
public:
    explicit UIType(const std::string& path);
    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }
    int Init() const { return init; }
    void SetInit(int value) { init = value; }
    std::string ToString() const;

private:
    std::string name;
    std::string path;
    int init = 0;
};

} // namespace Quillet
