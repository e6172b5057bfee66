// The names of the server's own texts, which are the rows of content/world/texts.tsv. Beside each name stand
// the kinds of its arguments, "d" for a number and "s" for a text, and the table is checked against them on
// load.
#pragma once

// Keeps one list of text names and argument kinds, from which other code generates what it needs.
// TEXT stands for a macro that the user passes in, and it is applied to each name with its kinds;
// the enumeration below is made that way, so the names are written only once. The kinds are in the
// order of the arguments: foundOre takes a text and then a number, signInDay two numbers, and an
// empty string means no arguments. A new name also needs its row in the table. Every line but the
// last must end in a backslash, or the list breaks off there.
#define FIVEBANNERS_SERVER_TEXTS(TEXT)                                                                       \
    TEXT(badRequest, "")                                                                                     \
    TEXT(wrongPassword, "")                                                                                  \
    TEXT(sessionReplaced, "")                                                                                \
    TEXT(share, "")                                                                                          \
    TEXT(badName, "")                                                                                        \
    TEXT(nameTaken, "")                                                                                      \
    TEXT(badPassword, "")                                                                                    \
    TEXT(badEmail, "")                                                                                       \
    TEXT(created, "")                                                                                        \
    TEXT(welcomeNew, "s")                                                                                    \
    TEXT(welcomeBack, "s")                                                                                   \
    TEXT(signInWaits, "")                                                                                    \
    TEXT(raidsWait, "")                                                                                      \
    TEXT(tooFewCoins, "d")                                                                                   \
    TEXT(tooFewGems, "d")                                                                                    \
    TEXT(badQuantity, "")                                                                                    \
    TEXT(notForSale, "")                                                                                     \
    TEXT(noSuchRole, "")                                                                                     \
    TEXT(noSuchItem, "")                                                                                     \
    TEXT(signedAlready, "")                                                                                  \
    TEXT(signInCoins, "d")                                                                                   \
    TEXT(signInGems, "d")                                                                                    \
    TEXT(signInGemsToday, "d")                                                                               \
    TEXT(signInDay, "dd")                                                                                    \
    TEXT(highestArmyLevel, "")                                                                               \
    TEXT(foundOre, "sd")                                                                                     \
    TEXT(foundNothing, "")                                                                                   \
    TEXT(ownRank, "d")                                                                                       \
    TEXT(teamFull, "")                                                                                       \
    TEXT(badTeam, "")                                                                                        \
    TEXT(roleInTeam, "")                                                                                     \
    TEXT(tooFewTools, "")                                                                                    \
    TEXT(toolUseless, "")                                                                                    \
    TEXT(toolForMainRoles, "")                                                                               \
    TEXT(itemWorn, "")                                                                                       \
    TEXT(wrongSlot, "")                                                                                      \
    TEXT(wrongWearer, "")                                                                                    \
    TEXT(highestItemLevel, "")                                                                               \
    TEXT(tooLittleItemExp, "")                                                                               \
    TEXT(tooLittleOre, "")                                                                                   \
    TEXT(itemLevelled, "d")                                                                                  \
    TEXT(badReport, "")                                                                                      \
    TEXT(recruited, "s")                                                                                     \
    TEXT(barracksFull, "s")                                                                                  \
    TEXT(firstVictory, "")                                                                                   \
    TEXT(noRevenge, "")                                                                                      \
    TEXT(noRaid, "")                                                                                         \
    TEXT(guardBeaten, "")                                                                                    \
    TEXT(guardStands, "")                                                                                    \
    TEXT(looted, "d")                                                                                        \
    TEXT(nothingToLoot, "")                                                                                  \
    TEXT(badMessage, "")                                                                                     \
    TEXT(noSuchMessage, "")

namespace server {

// The values follow the order of the list, starting at 0: badRequest is 0, wrongPassword 1,
// sessionReplaced 2 and share 3. A name inserted before share would make share 4 and move all the
// later ones up too, so code should hold on to the names and not the numbers. Handlers use them in
// two ways, as the reason for a refusal in call.require and as the text to fill in with call.say,
// where the arguments must fit the kinds in the list.
enum class Say {
// Turns an entry into an enumerator: TEXT(looted, "d") becomes "looted," and the kinds are
// dropped. The second parameter has to be there all the same, because the list passes two
// arguments to whatever macro it is given. The comma left after the last name is allowed in an
// enumeration.
#define FIVEBANNERS_NAME(name, arguments) name,
    // The list is expanded at this point, so the helper macro must be defined before this line and
    // may be removed only after it. It is removed because macros ignore namespaces and would
    // otherwise reach every file that includes this one. The list itself stays defined, so that an
    // including file can expand it again with a macro of its own, for instance one that keeps the
    // kinds.
    FIVEBANNERS_SERVER_TEXTS(FIVEBANNERS_NAME)
#undef FIVEBANNERS_NAME
};

} // namespace server
