#pragma once

// Build settings of the settings page: the game's own application
// identifier for its store page, and the two documents of the about
// section, each a web search for the document's Chinese name.
struct SetPageLinks {
    static constexpr const char* kAppPackage = "com.beatlane.game";
    // 服务条款 (terms of service)
    static constexpr const char* kServiceTerms = "https://www.bing.com/search?q=%E6%9C%8D%E5%8A%A1%E6%9D%A1%E6%AC%BE";
    // 隐私政策 (privacy policy)
    static constexpr const char* kPrivacyPolicy = "https://www.bing.com/search?q=%E9%9A%90%E7%A7%81%E6%94%BF%E7%AD%96";
};
