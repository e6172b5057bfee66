#include "support/FakePlatform.h"

#include <fstream>
#include <sstream>

using namespace engine;
using namespace std::literals;

namespace test {
namespace {

constexpr std::string_view pngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;

class SizeOnly : public Bitmap {
public:
    SizeOnly(int width, int height) : m_width(width), m_height(height) {}
    int width() const override { return m_width; }
    int height() const override { return m_height; }

private:
    int m_width, m_height;
};

std::string bigEndian(int value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

int shortAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

} // namespace

FakePlatform::FakePlatform(Size screenSize) {
    m_sinkBefore = setLogSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    takeFaults();
    restart(screenSize);
}

FakePlatform::~FakePlatform() {
    m_director.reset();
    setLogSink(std::move(m_sinkBefore));
}

void FakePlatform::restart(Size screenSize) {
    m_director.reset();
    m_director.emplace(Platform{*this, *this, *this, *this, *this, *this, *this}, screenSize);
}

Scene& FakePlatform::scene() {
    if (!m_director->runningScene())
        m_director->runScene(make<Scene>());
    return *m_director->runningScene();
}

void FakePlatform::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        time += std::chrono::microseconds(16'667);
        m_director->step();
    }
}

void FakePlatform::finishRequests() {
    while (m_director->http().isBusy() && !m_director->hasEnded() && m_director->http().awaitResponse(10s))
        tick();
}

void FakePlatform::tap(Point point) {
    m_director->input().touchBegan(point);
    m_director->input().touchEnded(point);
}

std::string FakePlatform::png(int width, int height, int density) {
    const std::string perMetre = bigEndian(2835 * density);
    return std::string(pngStart) + bigEndian(width) + bigEndian(height) + std::string(9, '\0') +
           bigEndian(9) + "pHYs" + perMetre + perMetre + "\1" + bigEndian(0);
}

Texture FakePlatform::texture(std::string name, int width, int height) {
    return {std::move(name), std::make_shared<SizeOnly>(width, height), {0, 0, width, height}};
}

void FakePlatform::addPicture(std::string name, int width, int height) {
    m_director->textures().add(texture(std::move(name), width, height));
}

std::shared_ptr<Bitmap> FakePlatform::decodePng(std::string_view bytes) {
    if (!bytes.starts_with(pngStart) || bytes.size() < 24)
        return nullptr;
    return std::make_shared<SizeOnly>(shortAt(bytes, 18), shortAt(bytes, 22));
}

std::shared_ptr<Bitmap> FakePlatform::render(const DrawList&, Size size, float density) {
    return std::make_shared<SizeOnly>(static_cast<int>(size.width * density),
                                      static_cast<int>(size.height * density));
}

void FakePlatform::changeMusic(const std::string& event, bool playing) {
    events.push_back("music " + event);
    m_musicPlaying = playing;
}

std::optional<std::string> FakePlatform::read(const std::string& name) {
    ++reads[name];
    if (files.contains(name))
        return files.at(name);
    const std::ifstream file(folder + "/" + name, std::ios::binary);
    if (folder.empty() || !file)
        return std::nullopt;
    return (std::ostringstream() << file.rdbuf()).str();
}

std::optional<Property> FakePlatform::readPropertyList(const std::string& name) {
    ++reads[name];
    if (propertyLists.contains(name))
        return propertyLists.at(name);
    return std::nullopt;
}

HttpResponse FakePlatform::post(const HttpRequest& request, std::stop_token) {
    return server ? server(request) : HttpResponse{.error = "no server"};
}

int FakePlatform::setIntegerForKeyZV(const std::string& key, int value) {
    return setStringForKeyZV(key, std::to_string(value));
}

int FakePlatform::setStringForKeyZV(const std::string& key, const std::string& value) {
    store[key] = value;
    return 0;
}

int FakePlatform::getIntegerForKeyZV(const std::string& key, int absent) {
    return store.contains(key) ? std::stoi(store.at(key)) : absent;
}

std::string FakePlatform::getStringForKeyZV(const std::string& key, const std::string& absent) {
    return store.contains(key) ? store.at(key) : absent;
}

} // namespace test
