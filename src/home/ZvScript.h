// One step of the story. A stage is a few of them: figures are put on the map, talk, turn and leave, and the
// last step moves the story on to the stage that the next run of the game will play.
#pragma once

#include <string>
#include <vector>

class CsvTable;

/// How a script or the map names the role of a figure. Besides these, k is the army's k-th role and -r is row
/// r of the role table.
namespace RoleCode {
inline constexpr int none = 0;
inline constexpr int firstOfArmy = 1;
inline constexpr int leader = 1111;
inline constexpr int keeper = 2222;
} // namespace RoleCode

struct ZvScript {
    /// At a step of any other type the script stops.
    enum class Step { create = 1, talk = 2, turn = 3, skip = 8, nextStage = 10, hide = 21 };

    int m_nStageNo = 0;
    int m_nRoleSlot = 0;
    int m_nRoleCode = RoleCode::none;
    Step m_nStepType{};
    int m_nPosX = 0; ///< from the top left corner of the design box
    int m_nPosY = 0;
    int m_nDirection = 0;
    std::string m_strMsg; ///< "#" begins a new page

    /// The steps of one stage, in the order of the table.
    static std::vector<ZvScript> readStage(const CsvTable& table, int stage);
};
