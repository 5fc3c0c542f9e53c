/*
 * Parses CSV text into one row of texts per key and answers lookups for the current locale.
 * load_csv_file reads a whole file and passes it to load_csv_text, which pulls records one at a
 * time from read_record, maps the header's cells to locale columns shared by all loaded files, and
 * stores the cells that have text. _resolve_locale then caches the current locale's columns for
 * _find, so it must run after a change to the locale or to the set of columns.
 */
#include "engine/translation.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/log.hpp"

namespace orvik {

namespace {

struct CsvRecord {
    std::vector<std::string> fields;
    // Line of the record's start, or of the opening quote that was never closed.
    std::size_t line = 0;
};

enum class CsvRead { record, end, unterminated_quote };

// Reads one RFC-4180 record starting at pos; line counts the line ends passed so far.
// Quoted fields keep commas and line ends and turn "" into a quote; a CRLF inside a
// quoted field becomes a plain line end.
CsvRead read_record(std::string_view text, std::size_t& pos, std::size_t& line, CsvRecord& out) {
    out.fields.clear();
    out.line = line;
    // Tested only at the start of a record, so text that ends in a line end yields no extra empty
    // record.
    if (pos >= text.size()) return CsvRead::end;
    const std::size_t n = text.size();
    std::string field;
    while (true) {
        // A quote opens a quoted part only as the first character of a field; in unquoted text it
        // is kept, so ab"c stays as written.
        if (pos < n && text[pos] == '"') {
            const std::size_t quote_line = line;
            ++pos;
            while (true) {
                if (pos >= n) {
                    out.line = quote_line;
                    return CsvRead::unterminated_quote;
                }
                const char c = text[pos];
                if (c == '"') {
                    if (pos + 1 < n && text[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                // Drops only the CR; the LF is handled by the next pass, which also counts the
                // line.
                if (c == '\r' && pos + 1 < n && text[pos + 1] == '\n') {
                    ++pos;
                    continue;
                }
                if (c == '\n') ++line;
                field += c;
                ++pos;
            }
        }
        // Unquoted text, or anything a careless edit left after a closing quote.
        while (pos < n && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') field += text[pos++];
        out.fields.push_back(std::move(field));
        field.clear();
        if (pos >= n) return CsvRead::record;
        const char c = text[pos++];
        // The loop runs again even at the end of the text, so "a," gives two fields, the second
        // one empty.
        if (c == ',') continue;
        // CRLF, a lone LF and a lone CR each end the record and count as one line.
        if (c == '\r' && pos < n && text[pos] == '\n') ++pos;
        ++line;
        return CsvRead::record;
    }
}

bool all_empty(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

void report(std::string_view source, std::size_t line, std::string_view message) {
    log::line("Translation: " + std::string(source) + ":" + std::to_string(line) + ": " + std::string(message));
}

}  // namespace

bool Translation::load_csv_file(const std::filesystem::path& path) {
    // Binary mode leaves the line ends untouched for read_record to interpret.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::line("Translation: cannot read " + path.string());
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        log::line("Translation: cannot read " + path.string());
        return false;
    }
    return load_csv_text(text, path.string());
}

bool Translation::load_csv_text(std::string_view text, std::string_view source_name) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first header cell, which would then not
    // match "keys".
    std::size_t pos = text.substr(0, bom.size()) == bom ? bom.size() : 0;
    std::size_t line = 1;
    bool ok = true;
    bool have_header = false;
    // For each CSV column, its locale column; the key column and ignored columns hold no_column.
    std::vector<std::size_t> columns;
    CsvRecord record;

    while (true) {
        const CsvRead result = read_record(text, pos, line, record);
        if (result == CsvRead::end) break;
        if (result == CsvRead::unterminated_quote) {
            report(source_name, record.line, "a quoted text is never closed; the rest of the file is skipped");
            ok = false;
            break;
        }
        // A blank line reads as one empty field and is skipped here, as is a row of bare commas,
        // before the checks for a header or a key can reject it.
        if (all_empty(record.fields)) continue;

        if (!have_header) {
            const std::string first = trimmed(record.fields[0]);
            if (first != "keys" && first != "key") {
                report(source_name, record.line, "the first column must be headed \"keys\"; file skipped");
                return false;
            }
            have_header = true;
            // With "keys,en,pl" loaded first this becomes {no_column, 0, 1}; a second file headed
            // "keys,de,en" then gives {no_column, 2, 0}, since en keeps the column it already has.
            columns.assign(record.fields.size(), no_column);
            for (std::size_t i = 1; i < record.fields.size(); ++i) {
                // A code known from an earlier file is reused; only one already placed in this
                // header counts as a duplicate.
                const std::string code = trimmed(record.fields[i]);
                if (code.empty()) {
                    report(source_name, record.line,
                           "column " + std::to_string(i + 1) + " has no locale code; column skipped");
                    ok = false;
                } else if (const std::size_t known = _column_of(code);
                           known != no_column && std::find(columns.begin(), columns.end(), known) != columns.end()) {
                    report(source_name, record.line, "locale \"" + code + "\" appears twice; column skipped");
                    ok = false;
                } else {
                    columns[i] = _add_locale(code);
                }
            }
            continue;
        }

        // Trailing empty cells past the header are harmless spreadsheet leftovers; text
        // there means the row's columns have shifted.
        if (record.fields.size() > columns.size() &&
            !std::all_of(record.fields.begin() + static_cast<std::ptrdiff_t>(columns.size()), record.fields.end(),
                         [](const std::string& f) { return f.empty(); })) {
            report(source_name, record.line,
                   "row has " + std::to_string(record.fields.size()) + " fields but the header has " +
                       std::to_string(columns.size()) + "; row skipped");
            ok = false;
            continue;
        }
        if (record.fields[0].empty()) {
            report(source_name, record.line, "row has no key; row skipped");
            ok = false;
            continue;
        }

        // Creates the row even if no cell has text, which _find treats as no text. The key is used
        // untrimmed, unlike the header cells.
        std::vector<std::string>& row = texts_[record.fields[0]];
        // Leaves out empty cells past the header; a row shorter than the header leaves its missing
        // locales as they were.
        const std::size_t count = std::min(record.fields.size(), columns.size());
        for (std::size_t i = 1; i < count; ++i) {
            if (columns[i] == no_column || record.fields[i].empty()) continue;
            if (row.size() <= columns[i]) row.resize(columns[i] + 1);
            row[columns[i]] = std::move(record.fields[i]);
        }
    }

    // An unclosed quote ahead of the header has already been reported and has cleared ok, so no
    // second message follows.
    if (!have_header && ok) {
        log::line("Translation: " + std::string(source_name) + ": no header row; nothing loaded");
        ok = false;
    }
    // The file may have added a column for the current locale, which had none until now.
    _resolve_locale();
    return ok;
}

void Translation::set_locale(std::string locale) {
    if (locale == locale_) return;
    locale_ = std::move(locale);
    _resolve_locale();
}

std::string Translation::tr(std::string_view key) const {
    const std::string* text = _find(key);
    return text != nullptr ? *text : std::string(key);
}

bool Translation::has(std::string_view key) const { return _find(key) != nullptr; }

const std::string* Translation::_find(std::string_view key) const {
    const auto it = texts_.find(key);
    if (it == texts_.end()) return nullptr;
    // no_column is the largest size_t, so it fails the size test and needs no check of its own.
    for (const std::size_t column : {exact_column_, language_column_}) {
        if (column < it->second.size() && !it->second[column].empty()) return &it->second[column];
    }
    return nullptr;
}

std::size_t Translation::_column_of(std::string_view code) const {
    const auto it = locale_columns_.find(code);
    return it == locale_columns_.end() ? no_column : it->second;
}

std::size_t Translation::_add_locale(const std::string& code) {
    // The number handed out is the code's index in locales_, so the map and the list must grow
    // together.
    const auto [it, added] = locale_columns_.try_emplace(code, locales_.size());
    if (added) locales_.push_back(code);
    return it->second;
}

void Translation::_resolve_locale() {
    ++revision_;
    exact_column_ = _column_of(locale_);
    // For "pl_PL" the language part is "pl". A plain "en" has no separator and needs no second
    // column, as its exact column is already the language's.
    const auto separator = locale_.find_first_of("_-");
    language_column_ =
        separator == std::string::npos ? no_column : _column_of(std::string_view(locale_).substr(0, separator));
}

}  // namespace orvik
