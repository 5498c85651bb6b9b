#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Pins the locale the device reports.
struct ScopedLocale {
    explicit ScopedLocale(const char* locale) : all("LC_ALL", locale), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr) {}
    ScopedEnv all, messages, lang;
};

} // namespace testsupport
