// A platform that lives in memory, and a director on it, for tests that need no real drawing or network.
// Pictures are only sizes, every ASCII character is half as wide as it is high, and the clock moves when
// frames are run.
#pragma once

#include "engine/Director.h"
#include "engine/Log.h"

#include <map>

namespace test {

class FakePlatform : public engine::Graphics,
                     public engine::Fonts,
                     public engine::Audio,
                     public engine::Files,
                     public engine::Clock,
                     public engine::HttpTransport,
                     public engine::Host {
public:
    explicit FakePlatform(engine::Size screenSize = {720, 480});
    ~FakePlatform() override;

    /// Ends the run and begins another, with the same files and store.
    void restart(engine::Size screenSize = {720, 480});
    /// The running scene; an empty one is started if there is none.
    engine::Scene& scene();
    void tick(int frames = 1);
    /// Runs frames until no request is out.
    void finishRequests();
    void tap(engine::Point point);
    void tap(const engine::Node& node) { tap(node.sceneBox().centre()); }

    /// The head of a PNG file, which is all that this platform reads of one.
    static std::string png(int width, int height, int density = 1);
    static engine::Texture texture(std::string name, int width, int height);
    /// Puts a picture into the texture cache.
    void addPicture(std::string name, int width, int height);

    std::map<std::string, std::string> files;
    std::map<std::string, engine::Property> propertyLists;
    /// If set, a file that `files` lacks is read from this folder.
    std::string folder;
    /// How often each file or property list was asked for.
    std::map<std::string, int> reads;
    std::map<std::string, std::string> store;
    /// "music FILE", "music off", "music paused", "music resumed", "effect FILE", "open URL" and "share
    /// TEXT".
    std::vector<std::string> events;
    std::vector<std::string> log;
    std::chrono::system_clock::time_point time{std::chrono::seconds(1'700'000'000)};
    int channel = 7;
    int language = 2;
    std::string phoneInfo = "test phone";
    std::string serial = "test-serial";
    /// Answers requests, on the worker thread. Without it every exchange fails.
    std::function<engine::HttpResponse(const engine::HttpRequest&)> server;

private:
    std::shared_ptr<engine::Bitmap> decodePng(std::string_view bytes) override;
    std::shared_ptr<engine::Bitmap> render(const engine::DrawList&, engine::Size size,
                                           float density) override;
    float advance(const std::string&, char32_t character) override { return character < 0x80 ? 0.5f : 1; }

    void playMusic(const std::string& file) override { changeMusic(file, true); }
    void stopMusic() override { changeMusic("off", false); }
    void pauseMusic() override { changeMusic("paused", false); }
    void resumeMusic() override { changeMusic("resumed", true); }
    bool isMusicPlaying() const override { return m_musicPlaying; }
    void playEffect(const std::string& file) override { events.push_back("effect " + file); }
    void shutDown() override { m_musicPlaying = false; }
    void changeMusic(const std::string& event, bool playing);

    std::optional<std::string> read(const std::string& name) override;
    std::optional<engine::Property> readPropertyList(const std::string& name) override;
    std::chrono::system_clock::time_point now() override { return time; }
    engine::HttpResponse post(const engine::HttpRequest& request, std::stop_token) override;

    int getChaNo() override { return channel; }
    std::string getPhoneInfo() override { return phoneInfo; }
    std::string getSerialNo() override { return serial; }
    int getLanguageCode() override { return language; }
    void openUrlZV(const std::string& url) override { events.push_back("open " + url); }
    void shareToSNS(const std::string& text) override { events.push_back("share " + text); }
    int setIntegerForKeyZV(const std::string& key, int value) override;
    int setStringForKeyZV(const std::string& key, const std::string& value) override;
    int setBoolForKeyZV(const std::string& key, bool value) override {
        return setIntegerForKeyZV(key, value);
    }
    int getIntegerForKeyZV(const std::string& key, int absent) override;
    std::string getStringForKeyZV(const std::string& key, const std::string& absent) override;
    bool getBoolForKeyZV(const std::string& key, bool absent) override {
        return getIntegerForKeyZV(key, absent) != 0;
    }
    std::uint32_t secureRandom() override { return m_secret = m_secret * 2654435761u + 12345; }

    bool m_musicPlaying = false;
    std::uint32_t m_secret = 1;
    engine::LogSink m_sinkBefore;
    std::optional<engine::Director> m_director;
};

} // namespace test
