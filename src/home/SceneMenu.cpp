// The one builder and the one handler of every scene's signposts and objects.
#include "core/Anchors.h"
#include "core/Format.h"
#include "core/TextUtil.h"
#include "core/ZvEnv.h"
#include "home/ZvMyHome.h"

#include <utility>

namespace {

// The size is relative to the scene's font: 20 with a caption 3 smaller gives 17. For a name board
// the text is a pattern that takes the army's name and is then fitted to the board's width less
// its frame.
void addEntryCaption(MenuItem& item, const SceneEntry::Caption& caption, int sceneFontSize) {
    using Name = SceneEntry::Caption::Name;
    const int size = sceneFontSize - caption.smaller;
    Label* label = addCaption(
        item, {.text = caption.text, .size = size, .color = caption.color, .offset = caption.offset});
    label->setVisible(caption.visible);
    if (caption.name == Name::none)
        return;
    constexpr float boardFrame = 22;
    // Our own name comes from the saved settings, the other army's from the slot that the teleport
    // reply filled.
    const std::string& name = caption.name == Name::ownArmy ? shZvEvn.getStringForKey(EnvKey::armyName)
                                                            : ZvFunc::getGString(TextSlot::targetArmyName);
    setTextToFit(*label, ZvFunc::format(caption.text, name), size, {item.width() - boardFrame, 0});
}

} // namespace

void ZvMyHome::createMenu(int scene) {
    // Drops the menu that rmBG() hid. The slot is emptied before the node goes, so it never points
    // to a removed menu; at the start there is no last scene and nothing to drop.
    if (m_nLastScene > 0 && m_aMenu[m_nLastScene])
        std::exchange(m_aMenu[m_nLastScene], nullptr)->removeFromParent();

    const MapScene& layout = mapScene(scene);
    // Entry offsets are measured from this point of the design box, a corner, an edge or the
    // centre as the layout says.
    const Point origin = Rect{ZvFunc::getZeroDesion(), designBox}.at(layout.origin);
    Menu& menu = *(m_aMenu[scene] = addMenu(*this, Depth::menu));
    menu.setTag(firstMenuTag + scene);
    menu.setScale(layout.scale);

    // Lets an entry stand next to the one before it. In the hall, the entry with offset 20, 0
    // starts 20 to the right of its neighbour's bottom right corner. The first entry has no
    // neighbour, so it must not ask for this.
    Point previousCorner;
    for (const SceneEntry& entry : layout.entries) {
        MenuItem* item =
            addButton(menu, {.pictures = entry.pictures,
                             .tag = entry.tag,
                             .anchor = entry.anchor,
                             .at = (entry.besidePrevious ? previousCorner : origin) + entry.offset,
                             .onPress = guard([this, action = entry.action] { menuCallback(action); }),
                             .scale = entry.scale,
                             .depth = 6,
                             .visible = entry.visible});
        if (entry.caption)
            addEntryCaption(*item, *entry.caption, layout.fontSize);
        previousCorner = item->boundingBox().at(Anchor::bottomRight);
    }
    // The way back is open even while the scene's bosses are on their way.
    ZvFunc::setMenuChildrenEnable(&menu, isIdle());
}

// What value means depends on the kind: a scene for move, a tent type for teleport, and the thing
// to take for pick.
void ZvMyHome::menuCallback(SceneAction action) {
    using enum SceneAction::Kind;
    switch (action.kind) {
    case nothing: break;
    case move: toSceneZv(action.value, true); break;
    // The enumerators brought in above hide the methods of the same name, so goHome and signIn
    // need this-> to be called.
    case goHome: this->goHome(); break;
    case rest: toSleepZV(m_nCurScene); break;
    case signIn: this->signIn(); break;
    case teleport:
        // showChuanSongInfo() reads the type from the field, so it is set first.
        m_nChuanSongType = action.value;
        showChuanSongInfo();
        break;
    case pick: clickShibeiOfS20(action.value); break;
    case robBed: pickMoneyFromEnemy(); break;
    case reserveList: showYobiRoleList(); break;
    case ownInformation: showInfoMySelf(); break;
    case rankings: showInfoRank(); break;
    case writeMessage: showInputUserMsg(); break;
    case oreShop: showOreShop(); break;
    case toolShop: showToolShop(); break;
    }
}

// Numbers outside the map, such as that of no scene, are ignored instead of reaching past the
// array.
void ZvMyHome::showScenePlus(int scene, bool visible) {
    if (scene >= 1 && scene <= Place::last)
        for (Node* extra : m_aScenePlus[scene])
            extra->setVisible(visible);
}

// Sets the extras of the whole map again from m_nCurScene, whatever was shown before.
void ZvMyHome::showScenePlusAuto() {
    for (int scene = 1; scene <= Place::last; ++scene)
        showScenePlus(scene, scene == m_nCurScene);
}
