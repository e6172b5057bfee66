// The host's key-value store: the file `store` in the home folder. It holds the only copy of the player's
// password, so only its owner can read it, every write replaces it whole or not at all, and a file that is
// damaged is never written over. While a store is open, its folder is locked against a second game, which
// may only look. A folder that cannot be the game's home is refused before anything in it is touched.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace desktop {

class Store {
public:
    /// Whether the store is the folder's owner, or only looks at what the owner has written.
    enum class Access { own, look };

    /// Why a folder cannot be the home of a game: one line that says so, and the folder or file at fault.
    struct Refusal : std::runtime_error {
        enum class Reason {
            inUse,      ///< another game owns the folder
            damaged,    ///< the file cannot be read, or is damaged
            unusable,   ///< the folder cannot be made, opened or written
            unlockable, ///< the folder's disk takes no locks
        };
        Refusal(Reason reason, std::string place, const std::string& line)
            : std::runtime_error(line), reason(reason), place(std::move(place)) {}

        Reason reason;
        std::string place;
    };

    /// Makes the folder if need be. Throws a refusal if it is in use or unusable, or if the file is damaged.
    /// A store that only looks takes no lock, makes and writes nothing, keeps what is set in memory alone,
    /// and does without what it cannot read.
    explicit Store(const std::string& home, Access access = Access::own);
    /// Gives a write that failed its last chance.
    ~Store() { retry(); }

    std::optional<std::string> get(const std::string& key) const;
    /// True once the value is on the disk, or in memory for a store that only looks. A failure is logged,
    /// and the value is kept for the next write.
    bool set(const std::string& key, const std::string& value);
    /// Why the last write failed, with the file's name. Empty while every value is on the disk.
    const std::string& problem() const { return m_problem; }
    /// Writes again if the last write failed.
    void retry();

private:
    /// An open file or folder; negative if it did not open.
    struct Descriptor {
        explicit Descriptor(int opened) : number(opened) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        const int number;
    };

    /// Throws if the file is there but cannot be read, or is damaged.
    void load();
    void save();

    std::string m_file;
    Descriptor m_folder;
    Access m_access;
    std::map<std::string, std::string> m_values;
    std::string m_problem;
};

} // namespace desktop
