/*
 * Reads files from one flat folder and turns XML property lists into trees of engine::Property.
 * Every lookup passes through pathOf, which decides what counts as a name. Only the constructor
 * treats an absent file as an error; the readers return none.
 */
#include "desktop/PackFiles.h"

#include "core/Settings.h"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

namespace desktop {
namespace {

using namespace std::literals;

constexpr int deepestNesting = 32;

engine::Property toProperty(pugi::xml_node value, int depth) {
    const std::string_view type = value.name();
    // A boolean in a property list is an empty element, so its name is the value. Numbers and
    // strings are both kept as text.
    if (type == "true" || type == "false")
        return {.text = std::string(type)};
    if (type != "dict")
        return {.text = value.child_value()};
    engine::Property dictionary;
    // The limit bounds the recursion: a dictionary 32 levels below the root comes back empty. Each
    // value is the sibling after its key; a key with nothing after it gets an empty property.
    if (depth < deepestNesting)
        for (const pugi::xml_node key : value.children("key"))
            dictionary.entries.push_back({key.child_value(), toProperty(key.next_sibling(), depth + 1)});
    return dictionary;
}

} // namespace

PackFiles::PackFiles(std::string folder) : m_folder(std::move(folder)) {
    if (!pathOf(Settings::fileName))
        throw std::runtime_error(m_folder + " holds no content pack; build one, or name it with --content");
}

std::optional<std::string> PackFiles::pathOf(const std::string& name) const {
    std::string path = m_folder + '/' + name;
    std::error_code ignored;
    // The sv suffix keeps the NUL in the set of refused characters. A name of two dots has no
    // slash, but fails as a folder.
    if (name.find_first_of("/\\\0"sv) != name.npos || !std::filesystem::is_regular_file(path, ignored))
        return std::nullopt;
    return path;
}

std::optional<std::string> PackFiles::read(const std::string& name) {
    const auto path = pathOf(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<engine::Property> PackFiles::readPropertyList(const std::string& name) {
    auto bytes = read(name);
    pugi::xml_document document;
    // Parsing in place leaves the document pointing into bytes, which must therefore outlive it;
    // toProperty copies the text out.
    if (!bytes || !document.load_buffer_inplace(bytes->data(), bytes->size()))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root)
        return std::nullopt;
    return toProperty(root, 0);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

} // namespace desktop
