// The host's key-value store: the file `store` in the home folder. It holds the only copy of the player's
// password, so only its owner can read it, every write replaces it whole or not at all, and a file that is
// damaged is never written over. While a store is open, its folder is locked against a second game.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace desktop {

class Store {
public:
    /// Makes the folder if need be. Throws, naming the folder or the file, if it is in use or unusable.
    explicit Store(const std::string& home);

    std::optional<std::string> get(const std::string& key) const;
    /// True once the value is on the disk. A failure is logged, and the value goes out with the next write.
    bool set(const std::string& key, const std::string& value);

private:
    /// An open file or folder; negative if it did not open.
    struct Descriptor {
        explicit Descriptor(int opened) : number(opened) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        const int number;
    };

    void load();
    bool save() const;

    std::string m_file;
    Descriptor m_folder;
    std::map<std::string, std::string> m_values;
    bool m_saved = true;
};

} // namespace desktop
