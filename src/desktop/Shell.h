// The host shell of a desktop: what the game may know of the machine, its way to the browser and the
// clipboard, and the store.
#pragma once

#include "desktop/PackFiles.h"
#include "desktop/Store.h"
#include "engine/Platform.h"

#include <functional>

namespace desktop {

/// Where pages and shared texts go.
struct Outlets {
    std::function<void(const std::string& url)> open;
    std::function<void(const std::string& text)> share;
};

class Shell : public engine::Host {
public:
    /// Without a language, the locale decides. Without a pack, only web addresses can be opened.
    Shell(const std::string& home, std::optional<int> language, Outlets outlets,
          Store::Access access = Store::Access::own, const PackFiles* pack = nullptr);

    int getChaNo() override;
    std::string getPhoneInfo() override;
    /// Made up once for each home folder, so it says nothing about the machine.
    std::string getSerialNo() override;
    int getLanguageCode() override;
    /// Opens http and https addresses, and a page of the pack, named by its file name, as a file URL.
    void openUrlZV(const std::string& url) override;
    void shareToSNS(const std::string& text) override { m_outlets.share(text); }

    int setIntegerForKeyZV(const std::string& key, int value) override;
    int setStringForKeyZV(const std::string& key, const std::string& value) override;
    int setBoolForKeyZV(const std::string& key, bool value) override;
    int getIntegerForKeyZV(const std::string& key, int absent) override;
    std::string getStringForKeyZV(const std::string& key, const std::string& absent) override;
    bool getBoolForKeyZV(const std::string& key, bool absent) override;

    std::uint32_t secureRandom() override;

    Store& store() { return m_store; }

private:
    Store m_store;
    std::optional<int> m_language;
    Outlets m_outlets;
    const PackFiles* m_pack;
};

/// True for an http or https address without spaces or control characters.
bool isWebAddress(std::string_view url);
/// The file URL of a path, made absolute, with every byte that a URL may not hold as it is escaped.
std::string fileUrl(const std::string& path);

} // namespace desktop
