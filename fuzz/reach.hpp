#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::fuzz {

// How many inputs each reader a target drives took in, and how many it refused, printed when
// the run ends (libFuzzer leaves through exit()). A harness can look busy and never reach its
// reader, so scripts/fuzz fails a target one of whose readers took nothing. Keep one as a
// function-local static of the target, naming every reader up front so a silent one shows as 0.
class Reach {
public:
    Reach(std::initializer_list<const char*> readers) {
        for (const char* name : readers) counts_.push_back({name, 0, 0});
    }
    Reach(const Reach&) = delete;
    Reach& operator=(const Reach&) = delete;
    ~Reach() {
        for (const Count& count : counts_) {
            std::fprintf(stderr, "fuzz reach: %s: %zu taken, %zu refused\n", count.reader.c_str(), count.taken,
                         count.refused);
        }
    }

    void took(std::string_view reader) { ++_count(reader).taken; }
    void refused(std::string_view reader) { ++_count(reader).refused; }
    void counted(std::string_view reader, bool taken) { taken ? took(reader) : refused(reader); }

private:
    struct Count {
        std::string reader;
        size_t taken;
        size_t refused;
    };

    Count& _count(std::string_view reader) {
        for (Count& count : counts_) {
            if (count.reader == reader) return count;
        }
        std::fprintf(stderr, "fuzz: the reader \"%.*s\" was not named when the target started\n",
                     static_cast<int>(reader.size()), reader.data());
        std::abort();
    }

    std::vector<Count> counts_;
};

}  // namespace orvik::fuzz
