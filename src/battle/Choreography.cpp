// How a strike looks. It has three stages, each of which begins when all of the one before have reported:
//
//     wind-up   the striker, under a banner with the skill's name
//     clash     the striker attacks while the other defends
//     impact    the other reels, one or two effects play, and the striker returns to its place
//
// Only then is the strike resolved.
#include "battle/BattleLayer.h"

#include "core/Anchors.h"
#include "core/Format.h"
#include "core/Pictures.h"
#include "ui/ZvEffect.h"

namespace {

// Must stay above the highest Cue, 110, or unitReported() could not split a tag into its side and
// its cue.
constexpr int queueTagsPerSide = 1000;
constexpr int effectTagsPerSide = 100;
constexpr int bannerFontSize = 24;

/// A tag begins with 1 on the player's side, and with 2 on the enemy's.
int firstTagOf(Side side, int tagsPerSide) {
    return (static_cast<int>(side) + 1) * tagsPerSide;
}

Side sideOfTag(int tag, int tagsPerSide) {
    return tag < firstTagOf(Side::enemy, tagsPerSide) ? Side::player : Side::enemy;
}

// The skill types form three bands. Those below firstOnSelf show on the struck unit, those from
// there up to firstOnBoth on the striker, and the rest on both. So every skill has at least one
// effect, whose end also hides the banner.
bool showsOnStriker(const ZvSkill& skill) {
    return skill.m_nSkillType >= SkillType::firstOnSelf;
}

bool showsOnStruck(const ZvSkill& skill) {
    return skill.m_nSkillType < SkillType::firstOnSelf || skill.m_nSkillType >= SkillType::firstOnBoth;
}

/// Most effects are centred on their unit. Water and moon rise from its feet, and the sun hangs over it.
void placeEffect(ZvEffect& effect, int effectNo, Rect unit) {
    constexpr int water = 6, sun = 9, moon = 10;
    constexpr int overhang = 10;
    const bool rises = effectNo == water || effectNo == moon;
    const bool hangs = effectNo == sun;
    const Point anchor = rises ? Anchor::bottom : hangs ? Anchor::top : Anchor::centre;
    effect.setAnchor(anchor);
    // The flags count as 0 or 1: the sun is moved up by 10, water and moon down by 10, and the
    // others stay.
    effect.setPosition(unit.origin + unit.size.at(anchor).truncated() + Point{0, (hangs - rises) * overhang});
}

} // namespace

void BattleLayer::initEff() {
    ZvFunc::loadSheet(Sheet::effects);
    for (const Side side : {Side::player, Side::enemy}) {
        ZvEffect* effect = addChild(make<ZvEffect>(), m_style.effectDepth);
        effect->setID(static_cast<int>(side));
        effect->setScale(m_style.effectScale);
        // 100 for the player's effect and 200 for the enemy's, from which showEffEnd() tells the
        // side.
        effect->setShowTag(firstTagOf(side, effectTagsPerSide));
        effect->setCallbackFunc(guard(&BattleLayer::showEffEnd));
        m_pEffect[effect->getID()] = effect;
    }
}

void BattleLayer::initSkillName() {
    m_pSkillNameBg =
        addSprite(*this, {.picture = "skillname.png", .anchor = Anchor::top, .depth = markDepth});
    m_pSkillNameBg->setVisible(false);
    // The label belongs to the banner, and so moves and hides with it.
    m_pSkillNameLabel = addBannerLabel(*m_pSkillNameBg);
}

Label* BattleLayer::addBannerLabel(Sprite& banner) {
    constexpr int margins = 6;
    return addLabel(banner, {.at = banner.size().at(Anchor::centre),
                             .box = {banner.width() - margins, banner.height() - margins},
                             .alignY = AlignY::centre});
}

void BattleLayer::setBannerText(Label& label, const std::string& text) {
    setTextToFit(label, text, bannerFontSize, label.box());
}

void BattleLayer::showSkillName(const Combatant& striker) {
    constexpr int towardsStriker = 30;
    const bool enemy = striker.side == Side::enemy;
    m_pSkillNameLabel->setColor(enemy ? Color{51, 255, 153} : Color{153, 255, 255});
    setBannerText(*m_pSkillNameLabel,
                  ZvFunc::format(Text::skillBanner, striker.unit->getSkillLv(striker.m_nSkillSel),
                                 striker.skill().getName()));
    m_pSkillNameBg->setPosition(ZvFunc::topCenterDesion() +
                                Point{enemy ? towardsStriker : -towardsStriker, 0});
    m_pSkillNameBg->setVisible(true);
}

// The tag is set before the queue starts, because the queue reports its end with it. An enemy's
// hit gets 2000 + 12 = 2012.
void BattleLayer::startQueue(Combatant& combatant, Cue cue) {
    combatant.unit->setCombiTag(firstTagOf(combatant.side, queueTagsPerSide) + static_cast<int>(cue));
    combatant.unit->startCombiAction();
}

// Undoes the tag of startQueue(): 2012 is the enemy's side, and 2012 % 1000 = 12 is Cue::hit. The
// tag names only a side, so m_pPlayer and m_pEnemy must not change while their units have queues
// running.
void BattleLayer::unitReported(int tag) {
    roleActionEnd(facingOff(sideOfTag(tag, queueTagsPerSide)), static_cast<Cue>(tag % queueTagsPerSide));
}

// Moves the strike on from stage to stage. The wind-up has one unit and needs no barrier, while
// the later cues go through it. Walks, entrances and exits mean nothing here and are left to
// overrides.
void BattleLayer::roleActionEnd(Combatant& combatant, Cue cue) {
    switch (cue) {
    case Cue::windUp: startAttack1(); break;
    case Cue::attack:
    case Cue::defence: attackEnd1(combatant.side); break;
    case Cue::hit:
    case Cue::retreat: hitEnd1(combatant.side); break;
    default: break;
    }
}

// Both units must have chosen a skill by now, since the stages read it without a check. The
// player's fighter strikes when exactly one of m_bPlayerFirst and m_bSecondStrike is set: if the
// player is first, it has the first strike and the enemy the second.
void BattleLayer::startHalfAttack() {
    m_state = striker().side == Side::player ? BattleState::playerAttacks : BattleState::enemyAttacks;
    showSkillName(striker());
    striker().unit->addCombiAction(CombiKind::halfAttack);
    startQueue(striker(), Cue::windUp);
}

void BattleLayer::startAttack1() {
    // A unit that is about to get an effect leaves the sound to that.
    const ZvSkill& skill = striker().skill();
    striker().unit->addCombiAction(CombiKind::attack, 0, 0, showsOnStriker(skill) ? skill.m_nEffectNo : 0);
    struck().unit->addCombiAction(CombiKind::defence, 0, 0, showsOnStruck(skill) ? skill.m_nEffectNo : 0);
    // Armed before either queue starts, as arming wipes the reports that have already come in.
    m_barrier.setActionStartInSameTime(2);
    startQueue(striker(), Cue::attack);
    startQueue(struck(), Cue::defence);
}

// Called once for each side, in either order. The later call begins the impact.
void BattleLayer::attackEnd1(Side side) {
    if (m_barrier.unitDone(side))
        halfADEnd1();
}

void BattleLayer::halfADEnd1() {
    const ZvSkill& skill = striker().skill();
    // The two units always report, and each effect adds one: 3 reports for a skill that shows on
    // one side, 4 for one that shows on both.
    m_barrier.setActionStartInSameTime(2 + showsOnStriker(skill) + showsOnStruck(skill));
    for (const Combatant* each : {m_pPlayer, m_pEnemy}) {
        if (each == &striker() ? showsOnStriker(skill) : showsOnStruck(skill)) {
            setEff(*each, skill.m_nEffectNo);
            showEff(each->side);
        }
    }
    struck().unit->addCombiAction(CombiKind::hit);
    startQueue(struck(), Cue::hit);
    // By default this reports the retreat at once, within the call, so the barrier has to be armed
    // by now.
    moveBackToBattlePos();
}

// A unit or an effect may be the last to finish, so this and showEffEnd() both test the barrier,
// and the one that completes it resolves the strike. The barrier stays complete until it is armed
// again, so nothing may report twice in a strike.
void BattleLayer::hitEnd1(Side side) {
    if (m_barrier.unitDone(side))
        calDamage1();
}

// The effect is a child of the battle and not of the unit. It stays where the unit stood at the
// impact, even if the striker then walks back.
void BattleLayer::setEff(const Combatant& on, int effectNo) {
    ZvEffect& effect = *m_pEffect[static_cast<int>(on.side)];
    placeEffect(effect, effectNo, on.box());
    effect.setKind(effectNo);
}

void BattleLayer::showEff(Side side) {
    m_pEffect[static_cast<int>(side)]->ShowEff();
}

void BattleLayer::showEffEnd(int tag) {
    // With two effects, the banner goes when the first of them ends.
    m_pSkillNameBg->setVisible(false);
    if (m_barrier.effectDone(sideOfTag(tag, effectTagsPerSide)))
        calDamage1();
}
