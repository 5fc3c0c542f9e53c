/*
 * Turns the program's arguments into a CommandLine, or into one error text when they make no
 * sense. parse() takes the arguments from left to right: it looks each name up in kOptions,
 * gathers what the row says may follow, and lets apply() store the result. The checks on options
 * that exclude each other run after the loop, on the finished line, so the order in which options
 * are given does not change which pairs are refused. The cloud folder is worked out separately
 * from paths alone; nothing is created on disk.
 */
#include "app/command_line.hpp"

#include <set>
#include <string_view>

namespace orvik {

namespace {

// A new option needs a value here, a row in kOptions, a case in apply() and its text in usage();
// the usage text is written by hand and does not follow the table.
enum class Option {
    Headless,
    CheckContent,
    CheckLayout,
    UpdateEconomy,
    Help,
    Content,
    DataDir,
    SharedDir,
    CloudDir,
    Os,
    Script,
    Record,
    PrintClasses,
    UpdateReference
};

// What follows an option: nothing, one value, or any number of words up to the next option.
enum class Takes { Nothing, Value, Words };

struct OptionInfo {
    std::string_view name;
    Option option;
    Takes takes;
};

constexpr OptionInfo kOptions[] = {
    {"--headless", Option::Headless, Takes::Nothing},
    {"--check-content", Option::CheckContent, Takes::Nothing},
    {"--check-layout", Option::CheckLayout, Takes::Nothing},
    {"--update-economy", Option::UpdateEconomy, Takes::Nothing},
    {"--help", Option::Help, Takes::Nothing},
    {"--content", Option::Content, Takes::Value},
    {"--data-dir", Option::DataDir, Takes::Value},
    {"--shared-dir", Option::SharedDir, Takes::Value},
    {"--cloud-dir", Option::CloudDir, Takes::Value},
    {"--os", Option::Os, Takes::Value},
    {"--script", Option::Script, Takes::Value},
    {"--record", Option::Record, Takes::Value},
    {"--print-classes", Option::PrintClasses, Takes::Words},
    {"--update-reference", Option::UpdateReference, Takes::Value},
};

// Names must match whole and in the same case, so "--head" is unknown. The pointer leads into the
// constant table and stays valid for the whole run; null means no such option.
const OptionInfo* find_option(std::string_view name) {
    for (const OptionInfo& entry : kOptions) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

void apply(CommandLine& line, Option option, std::string value, std::vector<std::string> words) {
    switch (option) {
    case Option::Headless: line.headless = true; break;
    case Option::CheckContent: line.check_content = true; break;
    // Layout checking is a form of content checking. Setting both flags lets App::run and the
    // conflict checks below test check_content alone.
    case Option::CheckLayout: line.check_content = line.check_layout = true; break;
    case Option::UpdateEconomy: line.update_economy = true; break;
    case Option::Help: line.help = true; break;
    case Option::Content: line.content_dir = value; break;
    case Option::DataDir: line.data_dir = value; break;
    case Option::SharedDir: line.shared_dir = value; break;
    case Option::CloudDir: line.cloud_dir = value; break;
    case Option::Os: line.os_name = std::move(value); break;
    case Option::Script: line.script = std::move(value); break;
    case Option::Record: line.record = value; break;
    // An empty list still fills the optional, which is how "--print-classes" without names differs
    // from the option not being given.
    case Option::PrintClasses: line.print_classes = std::move(words); break;
    case Option::UpdateReference: line.update_reference = value; break;
    }
}

// A recording is of what a player does in the window; the other runs have no player.
std::optional<std::string> record_conflict(const CommandLine& line) {
    if (!line.record) return std::nullopt;
    if (line.headless) return "--headless";
    if (line.check_content) return "--check-content";
    if (line.update_economy) return "--update-economy";
    if (line.print_classes) return "--print-classes";
    if (line.update_reference) return "--update-reference";
    return std::nullopt;
}

// The reference modes print what the code registers and run nothing of the game.
std::optional<std::string> reference_conflict(const CommandLine& line) {
    // With both reference modes given, the first is named as the mode and the last row below
    // catches the second: "--print-classes cannot go with --update-reference".
    const char* mode = line.print_classes ? "--print-classes" : line.update_reference ? "--update-reference" : nullptr;
    if (!mode) return std::nullopt;
    const std::pair<bool, const char*> others[] = {
        {line.headless, "--headless"},
        {line.check_content, "--check-content"},
        {line.update_economy, "--update-economy"},
        {line.print_classes && line.update_reference, "--update-reference"},
    };
    for (const auto& [given, other] : others) {
        if (given) return std::string(mode) + " cannot go with " + other;
    }
    return std::nullopt;
}

}  // namespace

// Stops at the first fault and drops what was gathered so far; `error` is written only on failure.
std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    std::set<Option> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const size_t equals = arg.find('=');
        // Splits at the first '=', so "--os=a=b" gives the name "--os" and the value "a=b".
        // Without '=', substr up to npos keeps the whole argument.
        const std::string name = arg.substr(0, equals);
        const OptionInfo* entry = find_option(name);
        if (!entry) {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
        // Keyed by option and not by text, so "--os=A --os B" counts as a repeat too.
        if (!seen.insert(entry->option).second) {
            error = name + " is given twice";
            return std::nullopt;
        }
        std::string value;
        std::vector<std::string> words;
        if (entry->takes == Takes::Value) {
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                // Stepping i keeps the loop from reading the value as an option. A next argument
                // starting with "--" is not taken, so "--script --headless" reports a missing
                // value, while the single "-" passes; a value that does start with "--" needs the
                // '=' form.
                value = args[++i];
            }
            // Catches "--os=" as well as "--os" at the end of the arguments.
            if (value.empty()) {
                error = name + " needs a value";
                return std::nullopt;
            }
        } else if (equals != std::string::npos) {
            // Word lists land here too: "--print-classes=Label" is refused, the names must follow
            // as separate arguments.
            error = name + " takes no value";
            return std::nullopt;
        }
        while (entry->takes == Takes::Words && i + 1 < args.size() && !args[i + 1].starts_with("--"))
            words.push_back(args[++i]);
        apply(line, entry->option, std::move(value), std::move(words));
    }
    if (const std::optional<std::string> other = record_conflict(line)) {
        error = "--record records a window run and cannot go with " + *other;
        return std::nullopt;
    }
    if (std::optional<std::string> conflict = reference_conflict(line)) {
        error = std::move(*conflict);
        return std::nullopt;
    }
    return line;
}

std::filesystem::path CommandLine::default_cloud_dir(const std::filesystem::path& data_dir) {
    std::error_code error;
    // Made absolute first, so that a relative folder such as "." still has a name to build on: run
    // in /home/u, it gives /home/u-cloud.
    std::filesystem::path folder = std::filesystem::absolute(data_dir, error).lexically_normal();
    if (error) folder = data_dir.lexically_normal();
    // Normalising keeps the last separator, and then filename() is empty. Without this step
    // "/a/b/" would give "/a/b/-cloud", inside the data folder, instead of "/a/b-cloud".
    if (folder.filename().empty()) folder = folder.parent_path();  // a trailing separator
    return folder.parent_path() / (folder.filename().string() + "-cloud");
}

std::filesystem::path CommandLine::cloud_folder(const std::filesystem::path& data_dir) const {
    if (!cloud_dir) return default_cloud_dir(data_dir);
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(*cloud_dir, error);
    // If the path cannot be made absolute, the folder is used just as it was given.
    return error ? *cloud_dir : folder.lexically_normal();
}

const char* CommandLine::usage() {
    return "usage: orvik [--headless] [--content DIR] [--data-dir DIR] [--shared-dir DIR] [--cloud-dir DIR]\n"
           "             [--os NAME] [--script FILE|-] [--record FILE] [--check-content] [--check-layout] "
           "[--update-economy] [--help]\n"
           "       orvik --print-classes [CLASS...] | --update-reference PAGE\n"
           "  --headless        run without a window, on a manual clock, driven by --script\n"
           "  --script FILE|-   the commands to run (docs/SCRIPTING.md); - reads standard input\n"
           "  --record FILE     write what the player does in the window as a script for --headless\n"
           "  --content DIR     the content folder (default: ./content)\n"
           "  --data-dir DIR    where save files go (default: the user's data folder)\n"
           "  --shared-dir DIR  the shared storage for export files (default: the documents folder)\n"
           "  --cloud-dir DIR   where the desktop games service keeps cloud saves (default: DATA-DIR-cloud)\n"
           "  --os NAME         the system the game believes it runs on (default: Linux)\n"
           "  --check-content   check every scene of the content folder and report the faults\n"
           "  --check-layout    instead, only every screen's texts and buttons in every language\n"
           "  --update-economy  derive the price tiers of the economy data scenes once and write them back\n"
           "  --print-classes [CLASS...]  print the reference of the registered classes (all when none is named) as "
           "Markdown\n"
           "  --update-reference PAGE     rewrite the class blocks of PAGE (docs/CONTENT.md) from the registry\n";
}

}  // namespace orvik
