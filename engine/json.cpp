/*
 * Turns Variant trees into JSON text and JSON text into Variant trees. On the way out, JsonWriter
 * recurses through the value and appends to a TextBuffer, whose finish hands over the string; the
 * writing functions differ in indent and depth limit. On the way in, parse_json_file checks the
 * whole text, parse_json cuts it to its first line, and parse_json_document feeds it to a JsonSax
 * that builds the tree.
 */
#include "engine/json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/json_sax.hpp"
#include "engine/log.hpp"
#include "engine/real_text.hpp"

namespace orvik {

namespace {

// The writer's output: one std::string filled through a cursor. Going through
// std::string::push_back per character cost more than the rest of the writer together.
class TextBuffer {
public:
    // The string is kept at its full size, and the cursor alone tells how much of it is written.
    explicit TextBuffer(size_t guess) {
        text_.resize(std::max<size_t>(guess, 32));
        cursor_ = text_.data();
    }

    // A pointer with at least `size` writable bytes; `commit` takes back the end written.
    char* room(size_t size) {
        if (static_cast<size_t>(text_.data() + text_.size() - cursor_) < size) _grow(size);
        return cursor_;
    }
    void commit(char* end) { cursor_ = end; }

    // room may move the cursor to a new block; the comma makes the step forward come after that.
    void put(char c) { *room(1) = c, ++cursor_; }
    void put(const char* data, size_t size) {
        std::memcpy(room(size), data, size);
        cursor_ += size;
    }
    void put(std::string_view text) { put(text.data(), text.size()); }

    // Cuts off the unwritten tail and moves the string out, so the buffer is spent afterwards.
    std::string finish() {
        text_.resize(static_cast<size_t>(cursor_ - text_.data()));
        return std::move(text_);
    }

private:
    // Resizing can move the text, so the cursor is carried over as an offset, and pointers that
    // room gave out earlier no longer hold. Doubling keeps regrowth rare, and used + more covers
    // one large request: 32 bytes with 30 used and 100 asked for grow to 130.
    void _grow(size_t more) {
        const size_t used = static_cast<size_t>(cursor_ - text_.data());
        text_.resize(std::max(text_.size() * 2, used + more));
        cursor_ = text_.data() + used;
    }

    std::string text_;
    char* cursor_;
};

constexpr size_t kLongestInt = 20;  // "-9223372036854775808"
constexpr size_t kLongestReal = longest_real_text;

// kLongestInt fits every int64_t, so to_chars cannot run out of space and its error code needs no
// check.
char* format_number(char* at, int64_t value) { return std::to_chars(at, at + kLongestInt, value).ptr; }

// NaN and infinities have no JSON form: they write as 0, which keeps the file readable.
char* format_number(char* at, double value) { return write_real(at, value); }

template <typename Number>
void put_number(TextBuffer& out, Number value) {
    out.commit(format_number(out.room(std::is_integral_v<Number> ? kLongestInt : kLongestReal), value));
}

// Length of the well-formed UTF-8 sequence at `p` (RFC 3629 ranges, as the reader checks
// them), or 0 when the bytes there are not one.
size_t utf8_sequence_length(const unsigned char* p, size_t available) {
    const unsigned char lead = p[0];
    size_t length = 0;
    // These bounds are for the second byte only, which is where the lead byte can narrow the
    // range; later bytes take the full 0x80 to 0xBF. E0 80 80 fails here, since 0x80 is below
    // 0xA0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The length is compared first, so a sequence cut off by the end of the text is not read past
    // it.
    if (available < length || p[1] < low || p[1] > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return length;
}

// Bytes from 0x80 up stay false, which makes put_text stop at them and check the sequence.
constexpr std::array<bool, 256> plain_ascii_table() {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}

// Quotes, backslashes and control characters are escaped; valid UTF-8 passes through.
// Broken UTF-8 becomes U+FFFD, since the reader rejects the whole file over one bad byte.
void put_text(TextBuffer& out, std::string_view text) {
    static constexpr std::array<bool, 256> plain = plain_ascii_table();
    static constexpr char hex[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    // Room for the worst case, a control character (six bytes) in every byte.
    char* at = out.room(size * 6 + 2);
    *at++ = '"';
    size_t i = 0;
    while (i < size) {
        const size_t plain_from = i;
        while (i < size && plain[bytes[i]]) ++i;
        // A run of plain characters is copied in one go; it may be empty when two special bytes
        // follow each other.
        std::memcpy(at, bytes + plain_from, i - plain_from);
        at += i - plain_from;
        if (i == size) break;
        const unsigned char c = bytes[i];
        if (c >= 0x80) {
            if (const size_t length = utf8_sequence_length(bytes + i, size - i)) {
                std::memcpy(at, bytes + i, length);
                at += length;
                i += length;
                continue;
            }
            // Only the one bad byte is replaced, and the scan goes on at the next. E2 82 41 gives
            // two replacement characters and then "A", as neither E2 nor 82 starts a whole
            // sequence there.
            std::memcpy(at, "\xEF\xBF\xBD", 3);
            at += 3;
        } else if (c == '"' || c == '\\') {
            *at++ = '\\';
            *at++ = static_cast<char>(c);
        } else {
            // Every control character takes this six-byte form, a newline too: 0x0A gets the last
            // two digits "0a".
            const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            std::memcpy(at, escape, sizeof escape);
            at += sizeof escape;
        }
        ++i;
    }
    *at++ = '"';
    out.commit(at);
}

// Writes one line by default; with an indent, one member or element per line, except
// that a list of plain values ([x, y], price tiers) stays on one line.
class JsonWriter {
public:
    explicit JsonWriter(TextBuffer& out, int indent = 0, size_t max_depth = SIZE_MAX)
        : out_(out), indent_(indent), max_depth_(max_depth) {}

    bool too_deep() const { return too_deep_; }

    void write(const Variant& value) {
        switch (value.type()) {
        case Variant::Type::Null: out_.put("null"); break;
        case Variant::Type::Bool: out_.put(value.as_bool() ? "true" : "false"); break;
        case Variant::Type::Int: put_number(out_, value.as_int()); break;
        case Variant::Type::Real: put_number(out_, value.as_real()); break;
        case Variant::Type::Text: put_text(out_, value.as_text()); break;
        case Variant::Type::Array: _write_array(value.as_array().get()); break;
        case Variant::Type::Dictionary: _write_dictionary(value.as_dictionary().get()); break;
        }
    }

private:
    // Containers are shared handles, so one can end up inside itself; writing it again
    // would never end.
    bool _enter(const void* container) {
        // open_ holds the containers from the root down to the current one, so its size is the
        // depth so far. With a limit of 64 the 65th level is written as null and the flag is
        // raised. On false nothing was pushed, and the caller must return without popping.
        if (open_.size() >= max_depth_) {
            too_deep_ = true;
            out_.put("null");
            return false;
        }
        // Only the containers around this one are compared: one shared by two siblings is written
        // out in full twice.
        for (const void* open : open_) {
            if (open == container) {
                log::line("JSON: a container holds itself; written as null");
                out_.put("null");
                return false;
            }
        }
        open_.push_back(container);
        return true;
    }

    void _write_array(const Array* array) {
        if (!array) {
            out_.put("[]");
            return;
        }
        if (!_enter(array)) return;
        // With no indent everything is flat, and the scan for nested containers is skipped. With
        // one, [1, 2] stays on a line, while [[1, 2], [3]] puts each inner list on its own.
        const bool flat = indent_ == 0 || array->empty() ||
                          std::none_of(array->begin(), array->end(),
                                       [](const Variant& item) { return item.is_array() || item.is_dictionary(); });
        out_.put('[');
        bool first = true;
        for (const Variant& item : *array) {
            if (!first) out_.put(indent_ > 0 && flat ? ", " : ",");
            first = false;
            // open_ already counts this array, so the elements of a root array stand at depth 1;
            // the closing bracket goes one level back.
            if (!flat) _new_line(open_.size());
            write(item);
        }
        if (!flat) _new_line(open_.size() - 1);
        out_.put(']');
        open_.pop_back();
    }

    void _write_dictionary(const Dictionary* dictionary) {
        if (!dictionary) {
            out_.put("{}");
            return;
        }
        if (!_enter(dictionary)) return;
        out_.put('{');
        bool first = true;
        for (const auto& [key, item] : *dictionary) {
            if (!first) out_.put(',');
            first = false;
            // Called without a test for the indent, since _new_line does nothing when it is zero.
            _new_line(open_.size());
            put_text(out_, key);
            out_.put(indent_ > 0 ? ": " : ":");
            write(item);
        }
        // An empty dictionary gets no line break, which keeps it as "{}".
        if (!dictionary->empty()) _new_line(open_.size() - 1);
        out_.put('}');
        open_.pop_back();
    }

    void _new_line(size_t depth) {
        if (indent_ == 0) return;
        out_.put('\n');
        const size_t spaces = depth * static_cast<size_t>(indent_);
        char* at = out_.room(spaces);
        std::memset(at, ' ', spaces);
        out_.commit(at + spaces);
    }

    TextBuffer& out_;
    int indent_;
    size_t max_depth_;
    bool too_deep_ = false;
    std::vector<const void*> open_;
};

// A first guess at the text size saves most of the regrowth for the large save files.
size_t estimated_size(const Variant& value) {
    if (const DictionaryPtr& d = value.as_dictionary()) return 64 + d->size() * 48;
    if (const ArrayPtr& a = value.as_array()) return 64 + a->size() * 16;
    return 32;
}

}  // namespace

std::string number_text(int64_t value) {
    char buffer[kLongestInt];
    return std::string(buffer, format_number(buffer, value));
}

std::string number_text(double value) {
    char buffer[kLongestReal];
    return std::string(buffer, format_number(buffer, value));
}

// Sets no depth limit, so the text can nest deeper than parse_json accepts by default.
std::string to_json(const Variant& value) {
    TextBuffer out(estimated_size(value));
    JsonWriter(out).write(value);
    return out.finish();
}

std::optional<std::string> to_readable_json(const Variant& value) {
    TextBuffer out(estimated_size(value));
    JsonWriter writer(out, 0, json_max_depth);
    writer.write(value);
    // The text by now has null where the limit was hit, so it is dropped rather than returned with
    // data missing.
    if (writer.too_deep()) return std::nullopt;
    return out.finish();
}

// Each step down takes one level off, and a container met at zero answers true, even an empty one.
// [[1]] is deeper than 1 level but not deeper than 2.
bool nested_deeper_than(const Variant& value, int levels) {
    if (!value.is_array() && !value.is_dictionary()) return false;
    if (levels <= 0) return true;
    const auto deeper = [levels](const Variant& item) { return nested_deeper_than(item, levels - 1); };
    if (const ArrayPtr& array = value.as_array()) return std::any_of(array->begin(), array->end(), deeper);
    if (const DictionaryPtr& dictionary = value.as_dictionary()) {
        return std::any_of(dictionary->begin(), dictionary->end(),
                           [&](const Dictionary::Entry& entry) { return deeper(entry.second); });
    }
    return false;
}

std::string to_json_pretty(const Variant& value) {
    // Doubled to leave room for the indents and line breaks.
    TextBuffer out(estimated_size(value) * 2);
    JsonWriter(out, 2).write(value);
    return out.finish();
}

std::optional<Variant> parse_json(std::string_view text, JsonError* error, int max_depth) {
    // The line end goes too, with the carriage return before it if there is one, and whatever
    // follows is ignored.
    if (const size_t end = text.find('\n'); end != std::string_view::npos) {
        text = text.substr(0, end);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    }
    return parse_json_document(text, error, max_depth);
}

std::optional<Variant> parse_json_file(std::string_view text, JsonError* error) {
    const auto damaged = [&](std::string what, size_t at) -> std::optional<Variant> {
        if (error) error->message = what + " at byte " + std::to_string(at);
        return std::nullopt;
    };
    // These checks must come before parse_json, which would drop the text after the first line
    // without an error. A newline as the last byte passes; "{}" followed by a newline and "x" is
    // reported at byte 3.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) return damaged("a NUL byte", nul);
    if (const size_t end = text.find('\n'); end != std::string_view::npos && end + 1 < text.size()) {
        return damaged("text after the first line", end + 1);
    }
    return parse_json(text, error);
}

std::optional<Variant> parse_json_document(std::string_view text, JsonError* error, int max_depth) {
    JsonSax sax(max_depth);
    // The parse stops as soon as a JsonSax method returns false, and by then that method has set
    // the error text. Text left over after the document fails as well.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) {
        if (error) error->message = sax.error();
        return std::nullopt;
    }
    return sax.take_result();
}

}  // namespace orvik
