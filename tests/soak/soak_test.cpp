#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>

#include "engine/timer.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_effects.hpp"
#include "tests/soak/memory_figures.hpp"
#include "tests/soak/soak_run.hpp"
#include "tests/support/app_line.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

// Hours of play: ORVIK_SOAK_HOURS (scripts/soak sets 8), one by default.
std::optional<int64_t> soak_seconds() {
    const char* hours = std::getenv("ORVIK_SOAK_HOURS");
    if (!hours) return 3600;
    char* end = nullptr;
    const double value = std::strtod(hours, &end);
    if (end == hours || *end != '\0' || !(value > 0.1) || value > 100.0) return std::nullopt;
    return std::llround(value * 3600.0);
}

// The frames, counted from the start of the soak, on which a running timer fires.
struct TimerPhase {
    int64_t first = 0;
    int64_t period = 0;

    static TimerPhase of(const Timer& timer) {
        const auto frames = [](double seconds) { return std::llround(seconds * SoakRun::kFramesPerSecond); };
        return {frames(timer.time_left()), frames(timer.wait_time())};
    }
    // Firings in frames 1 to `frame`.
    int64_t fires_by(int64_t frame) const { return frame < first ? 0 : (frame - first) / period + 1; }
};

// The player's use of energy regeneration through each ten minutes: the level bought and the switch.
struct RegenerationStep {
    int64_t from_second;
    int64_t level;
    bool on;
};
constexpr RegenerationStep kRegenerationCycle[] = {{0, 1, true}, {240, 2, true}, {420, 3, true}, {540, 3, false}};
constexpr int64_t kRegenerationCycleSeconds = 600;

// Regeneration points earned so far: the firings of the chosen level's timer while it was chosen.
class RegenerationLedger {
public:
    explicit RegenerationLedger(SoakRun& run) {
        for (int64_t level = 1; level <= 5; ++level) phases_[level - 1] = TimerPhase::of(run.level_timer(level));
    }
    // Called at the start of every second, before its frames.
    void follow(SoakRun& run) {
        const int64_t in_cycle = run.seconds() % kRegenerationCycleSeconds;
        for (const RegenerationStep& step : kRegenerationCycle) {
            if (step.from_second != in_cycle) continue;
            close(run.seconds());
            current_ = step;
            run.item("autoregeneracja").set_count(step.level);
            run.item("autoregeneracja_wlacz_wylacz").set_count(step.on ? 1 : 0);
        }
    }
    int64_t points_by(int64_t second) {
        close(second);
        return points_;
    }

private:
    void close(int64_t second) {
        const int64_t frame = second * SoakRun::kFramesPerSecond;
        if (current_.on) {
            const TimerPhase& phase = phases_[current_.level - 1];
            points_ += phase.fires_by(frame) - phase.fires_by(since_frame_);
        }
        since_frame_ = frame;
    }

    TimerPhase phases_[5];
    RegenerationStep current_{0, 1, false};
    int64_t since_frame_ = 0;
    int64_t points_ = 0;
};

// The fish-event clock after `ticks` seconds from `start`: down to 0, then a new event of full length.
int64_t fish_clock_after(int64_t start, int64_t ticks) {
    if (ticks <= start) return start - ticks;
    return ItemEffects::event_length - (ticks - start - 1) % (ItemEffects::event_length + 1);
}

// A growth step that binary fractions hold exactly, so the sum over hours is exact too.
constexpr double kGrowthPerSecond = 1.0 / 65536.0;
constexpr int64_t kEnergyPerRun = 6;  // a chopping run of four ticks
constexpr int64_t kUsesPerAxe = 50;
// What the process may gain between the early and the late sample: far below one byte a frame.
constexpr size_t kHeapGrowthBound = 64 * 1024;
constexpr const char* kMilestoneMarks = "event_use_save";
constexpr size_t kMilestoneMarksBound = 16;

// A slot started earlier, with a bed that grows slowly enough never to ripen during the soak.
void write_growing_bed(const testing::TempDir& temp) {
    temp.write(
        "data/dane_roslin.save",
        R"({"soak_bed": {"nasiono": "nasiona_kukurydzy", "widocznosc_kopca": true, "widocznosc_rosliny": true,)"
        R"( "widocznosc_kopanie_kopca": false, "widocznosc_sadzenie_nasion": false, "widocznosc_zbieranie": false,)"
        R"( "procent_wzrostu": 0, "szybkosc_wzrostu": 1.52587890625e-05, "wzrost": true}})"
        "\n");
}

TEST(Soak, HoursOfPlayKeepMemoryFlatAndEveryClockWhereTheArithmeticPutsIt) {
    const std::optional<int64_t> total = soak_seconds();
    ASSERT_TRUE(total) << "ORVIK_SOAK_HOURS must be a number of hours between 0.1 and 100";
    testing::TempDir temp;
    write_growing_bed(temp);
    auto played = std::make_unique<SoakRun>(testing::app_line(temp));
    SoakRun& run = *played;
    ASSERT_TRUE(run.start()) << run.answers();

    constexpr int64_t kClockStart = 1000;
    run.item("event_time").set_count(kClockStart);
    run.item("event_rybny_ryba1").set_count(5);
    run.item("akcja").set_count(50);
    run.item("autoklik").set_count(1);
    run.item("siekiera").set_count(100000);
    ItemData& axe = run.item("siekiera");
    ItemData& wood = run.item("drewno");
    ItemData& energy = run.item("akcja");
    const int64_t axes_at_start = axe.count(), uses_at_start = axe.durability;
    const int64_t wood_at_start = wood.count(), energy_at_start = energy.count();
    const int64_t points_at_start = run.item("punkty_narzedzi").count();
    const int64_t sticks_at_start = run.item("patyk").count();
    DaneRosliny& bed = run.plant("soak_bed");
    ASSERT_TRUE(bed.wzrost);
    const TimerPhase growth = TimerPhase::of(*bed.get_node_as<Timer>("GrowTimer"));
    const TimerPhase fish_clock = TimerPhase::of(run.level_timer(3));
    RegenerationLedger regeneration(run);

    // Every sample is taken on a second that ends just after a walk into the forest.
    std::optional<MemoryFigures> early, late;
    int64_t next_report = 3600;
    int64_t wood_before_last_autosaves = 0;
    double growth_before_last_autosaves = 0;
    const auto started = std::chrono::steady_clock::now();
    while (run.seconds() < *total || !late) {
        regeneration.follow(run);
        const int64_t visits = run.forest_visits();
        run.play_second();
        const bool entered_forest = run.forest_visits() != visits;
        if (entered_forest && !early && run.seconds() >= *total / 8) early = MemoryFigures::of(run.tree());
        if (entered_forest && !late && run.seconds() >= *total) late = MemoryFigures::of(run.tree());
        if (run.seconds() == *total - 31) {
            wood_before_last_autosaves = wood.count();
            growth_before_last_autosaves = bed.procent_wzrostu;
        }
        if (entered_forest && run.seconds() >= next_report) {
            std::cout << "hour " << next_report / 3600 << ": " << MemoryFigures::of(run.tree()).to_text() << '\n';
            next_report += 3600;
        }
    }
    const int64_t seconds = run.seconds();
    const int64_t frames = seconds * SoakRun::kFramesPerSecond;
    const int64_t runs = wood.count() - wood_at_start;
    std::cout << seconds << " s played in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s: " << runs
              << " chopping runs, " << regeneration.points_by(seconds) << " regeneration points, "
              << run.forest_visits() << " walks into the forest, " << run.console_lines() << " console lines\n"
              << "early (" << *total / 8 << " s): " << early->to_text() << "\nlate: " << late->to_text() << '\n';

    // Memory: the same tree holds the same nodes, and the heap has not grown.
    EXPECT_EQ(late->nodes, early->nodes);
    EXPECT_EQ(late->timers, early->timers);
    // The analytics mark each lifetime milestone once; they thin out as the counts grow.
    std::map<std::string, size_t> late_entries = late->temp_entries;
    EXPECT_LE(late_entries[kMilestoneMarks], early->temp_entries.at(kMilestoneMarks) + kMilestoneMarksBound);
    late_entries[kMilestoneMarks] = early->temp_entries.at(kMilestoneMarks);
    EXPECT_EQ(late_entries, early->temp_entries);
    EXPECT_LE(late->heap_bytes, early->heap_bytes + kHeapGrowthBound);

    // The clocks.
    const int64_t clock_ticks = fish_clock.fires_by(frames);
    EXPECT_EQ(run.item("event_time").count(), fish_clock_after(kClockStart, clock_ticks));
    if (clock_ticks > kClockStart) {
        EXPECT_EQ(run.item("event_rybny_ryba1").count(), 0) << "a new fish event takes the last one's fish";
    }
    EXPECT_EQ(bed.procent_wzrostu, static_cast<double>(growth.fires_by(frames)) * kGrowthPerSecond);
    EXPECT_TRUE(bed.wzrost);

    // The work: every run cost its energy, wore the axe once and earned a tool point, and the
    // regeneration gave exactly its points.
    EXPECT_GE(runs, seconds / 20) << "the work stalled";
    EXPECT_EQ(energy.count(), energy_at_start + regeneration.points_by(seconds) - kEnergyPerRun * runs);
    EXPECT_EQ((axes_at_start - axe.count()) * kUsesPerAxe + uses_at_start - axe.durability, runs);
    EXPECT_EQ(run.item("punkty_narzedzi").count() - points_at_start, runs);
    EXPECT_EQ(run.item("patyk").count() - sticks_at_start, run.sticks_laid_out() - run.sticks_left());
    EXPECT_GE(run.forest_visits(), seconds / 60) << "the walks stopped";

    // The slot as the autosaves left it: another run of the game, once this one has ended (one
    // data folder takes one running copy), reads it back.
    const int64_t wood_at_end = wood.count();
    const double growth_at_end = bed.procent_wzrostu;
    played.reset();
    SoakRun reloaded(testing::app_line(temp));
    ASSERT_TRUE(reloaded.start()) << reloaded.answers();
    EXPECT_GE(reloaded.item("drewno").count(), wood_before_last_autosaves);
    EXPECT_LE(reloaded.item("drewno").count(), wood_at_end);
    EXPECT_GE(reloaded.plant("soak_bed").procent_wzrostu, growth_before_last_autosaves);
    EXPECT_LE(reloaded.plant("soak_bed").procent_wzrostu, growth_at_end);
}

}  // namespace
}  // namespace orvik
