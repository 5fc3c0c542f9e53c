#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// What `orvik` was asked to do, read from its arguments:
//   orvik [--headless] [--content DIR] [--data-dir DIR] [--shared-dir DIR] [--cloud-dir DIR]
//         [--os NAME] [--script FILE|-] [--record FILE] [--check-content] [--check-layout] [--update-economy] [--help]
//   orvik --print-classes [CLASS...]
//   orvik --update-reference PAGE
// Every option with a value also takes the form --option=VALUE; the class names of
// --print-classes are the words after it.
struct CommandLine {
    bool headless = false;
    bool check_content = false;
    bool check_layout = false;  // with check_content: the screens' layout alone
    bool update_economy = false;
    bool help = false;
    std::filesystem::path content_dir = "content";
    std::optional<std::filesystem::path> data_dir;    // the platform's default when not given
    std::optional<std::filesystem::path> shared_dir;  // the platform's default when not given
    std::optional<std::filesystem::path> cloud_dir;   // cloud_folder() tells where it is
    std::string os_name = "Linux";
    std::optional<std::string> script;                      // "-" reads standard input
    std::optional<std::filesystem::path> record;            // a window run only
    std::optional<std::vector<std::string>> print_classes;  // empty: every registered class
    std::optional<std::filesystem::path> update_reference;  // the page whose class blocks are rewritten

    // The modes that read only the class registry, not the content folder.
    bool prints_reference() const { return print_classes || update_reference; }

    // The arguments after the program name. Nullopt with `error` set when they make no sense
    // (an unknown option, a missing or empty value, an option given twice, --record with
    // anything but a window run, a reference mode with another mode).
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
    // Where the desktop games service keeps its snapshots: beside the data folder, named after
    // it with "-cloud" ("~/.local/share/orvik" gives "~/.local/share/orvik-cloud"), so each
    // data folder has a cloud of its own and none lies inside a data folder.
    static std::filesystem::path default_cloud_dir(const std::filesystem::path& data_dir);
    // The run's cloud folder: --cloud-dir taken from the working folder, as --data-dir is (never
    // from inside the data folder), else default_cloud_dir of `data_dir`.
    std::filesystem::path cloud_folder(const std::filesystem::path& data_dir) const;
};

}  // namespace orvik
