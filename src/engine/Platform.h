// Everything that the engine asks of the machine it runs on. The desktop implements these on SDL2 and
// libcurl, and the tests in memory. All of them but HttpTransport are called on the main thread only.
#pragma once

#include "engine/DrawList.h"

#include <chrono>
#include <stop_token>

namespace engine {

class Graphics {
public:
    virtual ~Graphics() = default;
    /// Null if the bytes are not a PNG file.
    virtual std::shared_ptr<Bitmap> decodePng(std::string_view bytes) = 0;
    /// Draws the list, whose origin is the lower left corner, onto a new transparent bitmap.
    virtual std::shared_ptr<Bitmap> render(const DrawList& list, Size size, float density) = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;
    /// How far a character moves the pen, as a fraction of the font size. A character that the font lacks
    /// is measured in the font that will draw it.
    virtual float advance(const std::string& font, char32_t character) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    /// Loops the file, in place of whatever music was playing.
    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void playEffect(const std::string& file) = 0;
    virtual void shutDown() = 0;
};

/// A value of a property list. A dictionary has entries; anything else is kept as its text.
struct Property {
    struct Entry;

    std::string text;
    std::vector<Entry> entries;

    const Property* find(std::string_view key) const;
};

struct Property::Entry {
    std::string name;
    Property value;
};

inline const Property* Property::find(std::string_view key) const {
    for (const Entry& entry : entries)
        if (entry.name == key)
            return &entry.value;
    return nullptr;
}

/// The files of the content pack, by their bare names.
class Files {
public:
    virtual ~Files() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// The dictionary at the root of a property list; none if the file is missing or is not one.
    virtual std::optional<Property> readPropertyList(const std::string& name) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() = 0;
};

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
};

struct HttpResponse {
    int status = 0; ///< 0 if the exchange did not complete
    std::string body;
    std::string error;

    bool succeeded() const { return status == 200; }
};

class HttpTransport {
public:
    static constexpr std::chrono::seconds connectTimeout{30};
    static constexpr std::chrono::seconds totalTimeout{60};

    virtual ~HttpTransport() = default;
    /// Posts one request, on the HTTP client's worker thread. Returns at once when asked to stop.
    virtual HttpResponse post(const HttpRequest& request, std::stop_token stop) = 0;
};

/// The shell that started the game: the device, the browser, sharing, and a store that outlives the run.
class Host {
public:
    virtual ~Host() = default;
    virtual int getChaNo() = 0;
    virtual std::string getPhoneInfo() = 0;
    virtual std::string getSerialNo() = 0;
    virtual int getLanguageCode() = 0;
    virtual void openUrlZV(const std::string& url) = 0;
    virtual void shareToSNS(const std::string& text) = 0;

    /// A write is complete when its setter returns: with 0, or with -1 if it failed.
    virtual int setIntegerForKeyZV(const std::string& key, int value) = 0;
    virtual int setStringForKeyZV(const std::string& key, const std::string& value) = 0;
    virtual int setBoolForKeyZV(const std::string& key, bool value) = 0;
    virtual int getIntegerForKeyZV(const std::string& key, int absent) = 0;
    virtual std::string getStringForKeyZV(const std::string& key, const std::string& absent) = 0;
    virtual bool getBoolForKeyZV(const std::string& key, bool absent) = 0;

    /// A number from the system's secure random source, for secrets.
    virtual std::uint32_t secureRandom() = 0;
};

struct Platform {
    Graphics& graphics;
    Fonts& fonts;
    Audio& audio;
    Files& files;
    Clock& clock;
    HttpTransport& transport;
    Host& host;
};

} // namespace engine
