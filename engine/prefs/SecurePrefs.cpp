#include "engine/prefs/SecurePrefs.h"

#include <openssl/evp.h>

#include <atomic>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

// The built-in cipher key, used unless the setting "prefs_key" gives another.
// It MUST NEVER CHANGE between versions: every value saved by an earlier
// version is enciphered under it and would read as its default afterwards.
constexpr char kDefaultPrefsKey[] = "Kq3vR8mZt1Wx6LpB9yHc2NfJ5sDg7QeA";
constexpr std::size_t kKeyLength = 32; // AES-256
static_assert(sizeof(kDefaultPrefsKey) - 1 == kKeyLength);

// The key in force. A "prefs_key" setting that is not 32 printable characters
// cannot key AES-256, so it is ignored (once warned about; never printed).
std::string CipherKey() {
    std::string key = Settings::GetString("prefs_key", kDefaultPrefsKey);
    bool usable = key.size() == kKeyLength;
    for (char c : key) usable = usable && c >= 0x20 && c <= 0x7e;
    if (usable) return key;
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        Log::Warning("prefs: the setting \"prefs_key\" is not 32 printable characters; using the built-in key");
    return kDefaultPrefsKey;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// AES-256-ECB with PKCS#7 padding, as the stored format demands.
std::optional<std::string> Cipher(std::string_view input, const std::string& key, bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    auto keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int last = 0;
    auto outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &last) != 1) return std::nullopt; // bad padding
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += n > 1 ? kBase64[(v >> 6) & 63] : '=';
        out += n > 2 ? kBase64[v & 63] : '=';
    }
    return out;
}

// Strict: whole groups of four, padding only at the end.
std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        int pad = 0;
        if (lastGroup && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (int j = 0; j < 4; ++j) {
            int d = j >= 4 - pad ? 0 : digit(text[i + j]);
            if (d < 0) return std::nullopt;
            v = (v << 6) | static_cast<unsigned>(d);
        }
        out += static_cast<char>((v >> 16) & 0xff);
        if (pad < 2) out += static_cast<char>((v >> 8) & 0xff);
        if (pad < 1) out += static_cast<char>(v & 0xff);
    }
    return out;
}

void Save(const std::string& key, const std::string& plain) {
    auto cipher = Cipher(plain, CipherKey(), true);
    if (!cipher) {
        Log::Error("prefs: could not encipher the value of '" + key + "'");
        return;
    }
    Prefs::SetString(key, Base64Encode(*cipher));
}

// The plain text of a stored value; nullopt when it does not decipher. A
// value of another kind reads as "", which is not valid ciphertext.
std::optional<std::string> Load(const std::string& key) {
    auto bytes = Base64Decode(Prefs::GetString(key, ""));
    if (!bytes || bytes->empty()) return std::nullopt;
    return Cipher(*bytes, CipherKey(), false);
}

void WarnUnreadable(const std::string& key) {
    Log::Warning("prefs: the stored value of '" + key + "' cannot be read; using the default");
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

template <typename T>
T GetNumber(const std::string& key, T defaultValue) {
    if (!Prefs::HasKey(key)) return defaultValue;
    auto plain = Load(key);
    auto value = plain ? ParseNumber<T>(*plain) : std::nullopt;
    if (!value) {
        WarnUnreadable(key);
        return defaultValue;
    }
    return *value;
}

} // namespace

int SecurePrefs::GetInt(const std::string& key, int defaultValue) { return GetNumber<int>(key, defaultValue); }

void SecurePrefs::SetInt(const std::string& key, int value) { Save(key, std::to_string(value)); }

float SecurePrefs::GetFloat(const std::string& key, float defaultValue) {
    return GetNumber<float>(key, defaultValue);
}

void SecurePrefs::SetFloat(const std::string& key, float value) {
    // Nine significant digits ("%.9g") read back as the same float; to_chars
    // does not depend on the locale's decimal point.
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 9);
    Save(key, std::string(buffer, ec == std::errc() ? ptr : buffer));
}

std::string SecurePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    if (!Prefs::HasKey(key)) return defaultValue;
    auto plain = Load(key);
    if (!plain) {
        WarnUnreadable(key);
        return defaultValue;
    }
    return *plain;
}

void SecurePrefs::SetString(const std::string& key, const std::string& value) { Save(key, value); }

bool SecurePrefs::HasKey(const std::string& key) { return Prefs::HasKey(key); }

void SecurePrefs::DeleteKey(const std::string& key) { Prefs::DeleteKey(key); }

} // namespace engine
