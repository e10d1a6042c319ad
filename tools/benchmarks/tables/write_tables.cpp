// Turns the JSON that tools/benchmark collects into the tables of docs/performance.md, between its
// two marker lines, so that the figures there are always those of a run and never typed in.
//
//   benchmark_tables DOC FOLDER
//
// FOLDER holds heading.md, written as it is above the tables, builds.txt, one "NAME COMMIT" line
// for each build measured, and SIZE.NAME.RUN.json for each run.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both markers must match the document's text exactly. They stay in the document when the tables
// are replaced, so the next run finds them again.
constexpr std::string_view beginMarker = "<!-- results: written by tools/benchmark -->";
constexpr std::string_view endMarker = "<!-- end of results -->";

// Throws if the file can't be opened, which ends the program through the catch in main with the
// path in the message.
std::string readWhole(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    // An empty file sets the fail bit of text but leaves its string empty, so the result is then
    // an empty string.
    text << in.rdbuf();
    return text.str();
}

/// One run of one build's benchmarks, by the name of each benchmark without its run options.
using Run = std::map<std::string, json>;

// The keys made here are what Row::benchmark is looked up by, so the two must agree to the letter.
Run readRun(const fs::path& file) {
    Run run;
    const json results = json::parse(readWhole(file));
    for (const json& entry : results.at("benchmarks")) {
        std::string name = entry.at("name");
        // Google Benchmark adds the run options after the arguments:
        // "frameRateInLevel/22/0/iterations:1" becomes "frameRateInLevel/22/0". A name without
        // "/iterations" is kept whole, since substr takes npos as the full length.
        name = name.substr(0, name.find("/iterations"));
        // A benchmark that ended in SkipWithError has no usable figures. Left out, it counts in
        // cell as if this run had not had it.
        if (!entry.value("error_occurred", false)) {
            // If a name comes twice in one file, the later entry replaces the earlier.
            run[name] = entry;
        }
    }
    return run;
}

/// The drawing path that a benchmark's last argument names, as tools/benchmarks numbers them.
enum class Path { none, software, openGl };

// One line of the table: its wording, where its figures come from and how they are shown.
struct Row {
    std::string what;
    // A key of Run, with the arguments but without the run options. Several rows may read the same
    // benchmark.
    std::string benchmark;
    // Stays none for a benchmark that isn't tied to a drawing path, and such a row is never set in
    // bold.
    Path path = Path::none;
    /// Each figure of one run that the cell shows, and how it is written.
    std::vector<std::pair<std::function<std::optional<double>(const json&)>, std::string>> figures;
    // Printed as it stands in the last column. No figure is compared with it.
    std::string budget;
};

// Google Benchmark writes user counters as plain fields of the entry, beside its name and times. A
// missing one gives nullopt, so that cell leaves the figure out instead of failing.
std::optional<double> counter(const json& entry, const char* name) {
    if (!entry.contains(name)) {
        return std::nullopt;
    }
    return entry.at(name).get<double>();
}

// The time of one iteration, which for a benchmark with UseManualTime is the time it set itself.
std::optional<double> milliseconds(const json& entry) {
    const std::string unit = entry.value("time_unit", "ns");
    // How many of the entry's units make a millisecond, with any unit but s, ms and us taken as
    // ns. A real_time of 0.25 in s gives 0.25 / 0.001 = 250 ms.
    const double perMillisecond = unit == "s" ? 1e-3 : unit == "ms" ? 1 : unit == "us" ? 1e3 : 1e6;
    return entry.at("real_time").get<double>() / perMillisecond;
}

// The lambda keeps the pointer and not the text, so name must outlive the row. The string literals
// passed by rows do.
auto counterOf(const char* name) {
    return [name](const json& entry) { return counter(entry, name); };
}

// Lists the rows for one window size, whether or not they were measured, as sizeTable drops those
// without a figure. The size changes nothing but the memory budgets.
std::vector<Row> rows(const std::string& size) {
    // The budget of `playtest` is given at this size alone, and that of the still menu at the
    // other sizes alone.
    const bool smallest = size == "1280x720";
    using Figure = std::function<std::optional<double>(const json&)>;
    // A figure is paired with its format, whose {} takes a number or a range that is already text.
    const auto time = std::pair{Figure{milliseconds}, std::string{"{} ms"}};
    const auto peak = std::pair{Figure{counterOf("peak_MB")}, std::string{"{} MB"}};
    // The order here is the order in the document. A last argument of /0 or /1 is an index into
    // drawingPaths of timed_window.hpp, so a new order there needs the names and paths here
    // changed with it.
    std::vector<Row> table{
        {"Slowest change of scene, with nothing cached, software",
         "slowestSceneChange/0",
         Path::software,
         {time},
         "100 ms"},
        {"Slowest change of scene, with nothing cached, OpenGL ES",
         "slowestSceneChange/1",
         Path::openGl,
         {time},
         "100 ms"},
        {"Slowest frame of a resize in level 1 to the other set of pictures, software",
         "resizeAcrossTheThreshold/0",
         Path::software,
         {time},
         "100 ms"},
        {"Slowest frame of a resize in level 1 to the other set of pictures, OpenGL ES",
         "resizeAcrossTheThreshold/1",
         Path::openGl,
         {time},
         "100 ms"},
        {"Launch to the first frame", "launchToFirstFrame", Path::none, {time}, "300 ms"},
        {"Of which looking over every shipped file",
         "checkingTheShippedFiles",
         Path::none,
         {time},
         ""},
        {"Launch to the first frame, with nothing in the page cache",
         "launchToFirstFrameFromColdCache",
         Path::none,
         {time},
         ""},
        {"Peak memory over the campaign in the window, software",
         "peakMemoryInTheWindow/software",
         Path::software,
         {peak},
         "400 MB"},
        {"Peak memory over the campaign in the window, OpenGL ES",
         "peakMemoryInTheWindow/openGl",
         Path::openGl,
         {peak},
         "400 MB"},
        {"Peak memory of `playtest` over the campaign",
         "peakMemoryOverTheCampaign",
         Path::none,
         {peak},
         smallest ? "150 MB" : ""},
        {"Peak memory at the still menu, software",
         "peakMemoryAtTheMenu/software",
         Path::software,
         {peak},
         smallest ? "" : "250 MB"},
        {"Peak memory at the still menu, OpenGL ES",
         "peakMemoryAtTheMenu/openGl",
         Path::openGl,
         {peak},
         smallest ? "" : "250 MB"},
    };
    // These levels must be the ones that frameRateInLevel is registered with, or its rows find no
    // entry and vanish from the table.
    for (const char* level : {"22", "36"}) {
        // The first element fixes the type of the list, which lets the second be written as bare
        // braces.
        for (const auto& [path, name, argument] :
             {std::tuple{Path::software, "software", "0"}, {Path::openGl, "OpenGL ES", "1"}}) {
            table.push_back({fmt::format("Frames on time in level {}, {}", level, name),
                             fmt::format("frameRateInLevel/{}/{}", level, argument),
                             path,
                             {{counterOf("on_time_percent"), "{}%"},
                              {counterOf("fps"), "{} a second"},
                              {counterOf("cores_game"), "{} cores"}},
                             "99%"});
        }
    }
    for (const auto& [path, name, argument] :
         {std::tuple{Path::software, "software", "0"}, {Path::openGl, "OpenGL ES", "1"}}) {
        table.push_back(
            {fmt::format("Frames on time with the largest splash, {}", name),
             fmt::format("largestSplash/{}", argument),
             path,
             {{counterOf("on_time_percent"), "{}%"}, {counterOf("slowest_ms"), "slowest {} ms"}},
             "99%"});
    }
    for (const auto& [path, name, argument] :
         {std::tuple{Path::software, "software", "0"}, {Path::openGl, "OpenGL ES", "1"}}) {
        table.push_back({fmt::format("A still menu, {}", name),
                         fmt::format("stillMenu/{}", argument),
                         path,
                         {{counterOf("core_percent"), "{}% of a core"}},
                         "1%"});
    }
    for (const auto& [path, name, argument] :
         {std::tuple{Path::software, "software", "0"}, {Path::openGl, "OpenGL ES", "1"}}) {
        // The 36 is part of the benchmark's name, as the argument it is registered with, so a
        // change of level has to be made in both places.
        table.push_back({fmt::format("Drawing level 36 in the window, {}", name),
                         fmt::format("drawingInTheWindow/36/{}", argument),
                         path,
                         {{counterOf("level_ms"), "{} ms"},
                          {counterOf("ratio"), "{} × one full-screen picture"}},
                         "4 ×"});
    }
    table.push_back({"Drawing the busiest level in software, in memory",
                     "drawingTheBusiestLevel",
                     Path::none,
                     {{counterOf("level_ms"), "{} ms"},
                      {counterOf("zoomed_ratio"), "{} × one zoomed full-screen picture"}},
                     "4 ×"});
    // Reads the same entry as the row above, but has a line to itself because its budget is a
    // count and not a ratio.
    table.push_back({"Pictures decoded or texts rasterised in frames of flight",
                     "drawingTheBusiestLevel",
                     Path::none,
                     {{counterOf("loads_in_play"), "{}"}},
                     "0"});
    table.push_back(
        {"A step of level 36 with an item in flight",
         "stepOfLevel36",
         Path::none,
         {{counterOf("step_us"), "{} µs"}, {counterOf("ratio"), "{} × a bare Box2D step"}},
         "5 ×"});
    table.push_back({"Heap growth over 200 restarts",
                     "heapGrowthOver200Restarts",
                     Path::none,
                     {{counterOf("growth_kB"), "{} kB"}},
                     "none"});
    return table;
}

/// Three figures that matter, whatever the size of the number.
std::string rounded(double value) {
    // Heap growth can be negative, so the number of decimals goes by the size without the sign.
    const double magnitude = std::abs(value);
    // So 123.4 is written as 123, 45.67 as 45.7 and 3.456 as 3.46. Below 1 it is three decimals:
    // 0.1234 gives 0.123.
    const int decimals = magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : magnitude >= 1 ? 2 : 3;
    return fmt::format("{:.{}f}", value, decimals);
}

/// "31 to 45 ms" over several runs, "31 ms" over one.
std::string cell(const Row& row, const std::vector<Run>& runs) {
    // One part for each figure that at least one run has. With none the result is empty, and
    // sizeTable relies on that to tell an unmeasured cell.
    std::vector<std::string> parts;
    for (const auto& [figure, format] : row.figures) {
        std::vector<double> values;
        for (const Run& run : runs) {
            if (const auto found = run.find(row.benchmark); found != run.end()) {
                if (const auto value = figure(found->second)) {
                    values.push_back(*value);
                }
            }
        }
        // Skipped whole, so that no unit is left standing without a number.
        if (values.empty()) {
            continue;
        }
        const auto [least, most] = std::ranges::minmax(values);
        // Compared as they will be read: 31.02 and 31.04 are both "31.0", which is then written
        // once and not as a range.
        const std::string range = rounded(least) == rounded(most)
                                      ? rounded(least)
                                      : rounded(least) + " to " + rounded(most);
        // The format comes from the row and isn't known at compile time, hence fmt::runtime. "{}%"
        // with a range gives "98.1 to 99.2%".
        parts.push_back(fmt::format(fmt::runtime(format), range));
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

/// The path whose benchmarks are labelled as the game's choice.
Path chosenPath(const std::vector<Run>& runs) {
    // The first labelled entry decides, as the game's choice is taken to be the same throughout
    // the runs of one build and size.
    for (const Run& run : runs) {
        for (const auto& [name, entry] : run) {
            // This wording is put into the label by pathName in timed_window.hpp, and the two must
            // stay alike. An entry without a label counts as having an empty one.
            if (entry.value("label", "").find("the game's choice") != std::string::npos) {
                // Works on the names as readRun shortens them, where the drawing path is the last
                // argument: "stillMenu/1" is OpenGL ES.
                return name.ends_with("/1") ? Path::openGl : Path::software;
            }
        }
    }
    // Without a labelled benchmark, no row is set in bold.
    return Path::none;
}

// Turns "1280x720" into "### 1280 × 720".
std::string sizeHeading(const std::string& size) {
    return fmt::format("### {}",
                       size.substr(0, size.find('x')) + " × " + size.substr(size.find('x') + 1));
}

// A column of the table. The name must be the NAME in the file names of the build's runs, while
// the commit is just shown in the column's head.
struct Build {
    std::string name;
    std::string commit;
};

using ByBuild = std::map<std::string, std::vector<Run>>;

// Writes one size's section: its heading, a line on the runs, and the table with a column for each
// build. There must be at least one build.
std::string sizeTable(const std::string& size, const ByBuild& byBuild,
                      const std::vector<Build>& builds) {
    // The first build listed sets the number of runs and the path in bold for the whole section.
    // If it has no run at this size, at() throws and the document is left as it was.
    const std::vector<Run>& ours = byBuild.at(builds.front().name);
    const Path chosen = chosenPath(ours);
    std::string text = sizeHeading(size) + "\n\n";
    text += fmt::format("{} {}; the game's own path, {}, is in bold.\n\n", ours.size(),
                        ours.size() == 1 ? "run" : "runs",
                        chosen == Path::openGl ? "OpenGL ES (opengles2)" : "software");
    text += "| |";
    // Starts with the column of row names, and gains one column for each build and a last one for
    // the budget. Two builds make |---|---|---|---|, which must match the head for Markdown to see
    // a table.
    std::string rule = "|---|";
    for (const Build& build : builds) {
        text += fmt::format(" {} ({}) |", build.name, build.commit);
        rule += "---|";
    }
    text += fmt::format(" budget |\n{}---|\n", rule);
    for (const Row& row : rows(size)) {
        // Built in full before it is known whether a build has a figure for it, and added to the
        // text only if one has.
        std::string line = fmt::format("| {} |", row.what);
        bool any = false;
        for (const Build& build : builds) {
            // A build may have no runs at this size. Its cell is then left empty, which keeps the
            // later columns in place.
            const auto found = byBuild.find(build.name);
            std::string value = found == byBuild.end() ? "" : cell(row, found->second);
            any = any || !value.empty();
            // The test for an empty value keeps bare asterisks out of the table, and the one for
            // none keeps rows without a path plain even when no path was found to be chosen.
            if (!value.empty() && row.path != Path::none && row.path == chosen) {
                value = fmt::format("**{}**", value);
            }
            line += fmt::format(" {} |", value);
        }
        if (any) {
            text += fmt::format("{} {} |\n", line, row.budget);
        }
    }
    return text + "\n";
}

std::string tables(const fs::path& folder) {
    std::vector<Build> builds;
    std::istringstream list(readWhole(folder / "builds.txt"));
    // The order in the file is the order of the columns. Reading stops at the end or at a name
    // that has no commit after it.
    for (Build build; list >> build.name >> build.commit;) {
        builds.push_back(build);
    }
    std::map<std::string, ByBuild> results;
    // The folder is listed in no set order. That does no harm, since the maps sort sizes and
    // builds, and cell takes the least and the most of the runs.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // Passes over heading.md and builds.txt, which lie in the same folder.
        if (!file.ends_with(".json")) {
            continue;
        }
        // "1280x720.main.2.json" has its dots at 8 and 13, which gives the size "1280x720" and the
        // build "main". So neither of the two may hold a dot itself.
        const auto firstDot = file.find('.');
        const auto secondDot = file.find('.', firstDot + 1);
        results[file.substr(0, firstDot)][file.substr(firstDot + 1, secondDot - firstDot - 1)]
            .push_back(readRun(entry.path()));
    }

    // The map sorts its keys as text, which would put 1280x720 before 960x540. The sort below goes
    // by number, as stoi reads the digits up to the x, so a size must begin with its width.
    std::vector<std::string> sizes;
    sizes.reserve(results.size());
    for (const auto& [size, byBuild] : results) {
        sizes.push_back(size);
    }
    // By width, as a player would list them.
    std::ranges::sort(sizes, {}, [](const std::string& size) { return std::stoi(size); });
    std::string text = readWhole(folder / "heading.md") + "\n";
    for (const std::string& size : sizes) {
        text += sizeTable(size, results.at(size), builds);
    }
    return text;
}
} // namespace

// Returns 2 for a wrong call, 1 for a failure, with its reason on the error stream, and 0 once the
// document is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: benchmark_tables DOC FOLDER\n";
        return 2;
    }
    try {
        const fs::path doc = argv[1];
        const std::string old = readWhole(doc);
        const auto begin = old.find(beginMarker);
        const auto end = old.find(endMarker);
        // Without both markers, in this order, there is no telling which text may be replaced, so
        // nothing is written.
        if (begin == std::string::npos || end == std::string::npos || end < begin) {
            throw std::runtime_error(doc.string() + " has no results markers");
        }
        // Keeps the text up to and including the first marker, and from the second one on. All of
        // it is put together before the document is opened for writing, which empties it, so a run
        // file that can't be read or parsed leaves the old tables in place.
        const std::string updated =
            old.substr(0, begin + beginMarker.size()) + "\n\n" + tables(argv[2]) + old.substr(end);
        // The stream is a temporary, so it is flushed and closed at the end of this statement.
        std::ofstream(doc) << updated;
    } catch (const std::exception& fault) {
        std::cerr << "benchmark_tables: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}
