// A frame list, from its XML to the frames that are cut from a sheet.
#include "desktop/PackFiles.h"
#include "engine/Caches.h"
#include "fuzz/Harness.h"
#include "support/SwappedPack.h"

namespace fuzz {

std::vector<std::string> examples() {
    return {packFile("ore.zvp"), packFile("tools.zvp")};
}

void run(std::string_view input) {
    constexpr int side = 512;
    static test::SwappedPack pack;
    const auto list = desktop::PackFiles(pack.with("ore.zvp", input)).readPropertyList("ore.zvp");
    if (!list)
        return;
    for (const engine::Texture& frame : cutFrames(*list, test::FakePlatform::texture("sheet", side, side))) {
        const engine::PixelRect area = frame.area;
        expect(std::min({area.x, area.y, area.width - 1, area.height - 1}) >= 0 &&
                   std::max(area.x + area.width, area.y + area.height) <= side,
               "a frame lies inside its sheet");
    }
}

} // namespace fuzz
