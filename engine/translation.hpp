#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvik {

// The translation tables: CSV files with a "keys" column and one column per locale code,
// and the current locale.
//
// Several files may be loaded; they merge, and a later file's non-empty text for the same
// key and locale replaces the earlier one (an empty cell keeps what was there). A locale
// such as "pl_PL" uses the "pl" column for keys that its own column has no text for.
class Translation {
public:
    // Both return false, with a log line naming the source and line, when anything was
    // wrong; the rows that could be read are kept.
    bool load_csv_file(const std::filesystem::path& path);
    bool load_csv_text(std::string_view text, std::string_view source_name);

    void set_locale(std::string locale);
    const std::string& locale() const { return locale_; }
    // Locale codes in the order their columns first appeared.
    std::vector<std::string> locales() const { return locales_; }

    // The current locale's text of key, or the key itself when there is no text for it.
    std::string tr(std::string_view key) const;
    // Whether tr(key) finds a text in the current locale.
    bool has(std::string_view key) const;
    // Moves whenever tr() may answer differently: a new locale, or texts loaded. What shows
    // translated texts compares it instead of the texts.
    uint64_t revision() const { return revision_; }

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static constexpr std::size_t no_column = static_cast<std::size_t>(-1);

    // The text of key in the current locale, or nullptr.
    const std::string* _find(std::string_view key) const;
    std::size_t _column_of(std::string_view code) const;
    std::size_t _add_locale(const std::string& code);
    void _resolve_locale();

    std::string locale_ = "en";
    std::vector<std::string> locales_;
    std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>> locale_columns_;
    // Per key, one text per locale column (shorter when later columns have no text).
    std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>> texts_;
    // Columns of the current locale: its own, then its language's, or no_column.
    std::size_t exact_column_ = no_column;
    std::size_t language_column_ = no_column;
    uint64_t revision_ = 0;
};

}  // namespace orvik
