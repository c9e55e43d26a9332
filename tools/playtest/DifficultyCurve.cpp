/*
 * Draws the win rates as one SVG string. Chart turns stage numbers and rates into places on the
 * picture and gathers the elements as text. What is added later is painted over what came before,
 * so the order is background, grid, bars, trend, means, floors and legend. The figures are sorted
 * by stage first, which the width of the axis and the trend line depend on.
 */
#include "tools/playtest/DifficultyCurve.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace game {
namespace {

// The axis is at least this long; a figure for a later stage stretches it.
constexpr int kStages = 300;
constexpr float kWidth = 960, kHeight = 380;
// The edges of the plot within the picture. The strip below kBottom holds the ticks, the axis
// title and, 52 further down at 372, the legend.
constexpr float kLeft = 56, kRight = 944, kTop = 44, kBottom = 320;

/// The fewest wins allowed from the first stage of each band on.
struct Floor {
    // Both ends belong to the band.
    int from, to;
    float rate;
};
constexpr Floor kFloors[] = {{1, 10, 0.9f}, {11, 50, 0.5f}, {51, kStages, 0.15f}};

class Chart {
public:
    explicit Chart(int stages) : m_stages(stages) {}

    // Gives the middle of the stage's slot. With 300 stages a slot is 888 / 300 = 2.96 wide, so
    // stage 1 lies at 57.48 and stage 300 at 942.52.
    float X(float stage) const { return kLeft + (stage - 0.5f) / static_cast<float>(m_stages) * (kRight - kLeft); }
    // SVG counts y downwards, so a higher rate gives a smaller y: 0 is at 320, 0.5 at 182 and 1 at
    // 44.
    static float Y(float rate) { return kBottom - rate * (kBottom - kTop); }
    float BarWidth() const { return (kRight - kLeft) / static_cast<float>(m_stages); }

    // The style goes into the tag as it stands, so it must be a string of finished attributes.
    void Line(float x1, float y1, float x2, float y2, std::string_view style) {
        m_text += fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" {}/>)"
                              "\n",
                              x1, y1, x2, y2, style);
    }
    // The words are not escaped, so they must not contain "<" or "&". y is the baseline of the
    // text.
    void Text(float x, float y, std::string_view anchor, std::string_view words, std::string_view style = "") {
        m_text += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" text-anchor="{}" {}>{}</text>)"
                              "\n",
                              x, y, anchor, style, words);
    }
    void Raw(std::string_view text) { m_text += text; }
    // Moves the text out, so this must be the last call on a chart.
    std::string Take() { return std::move(m_text); }

private:
    int m_stages;
    std::string m_text;
};

}  // namespace

std::string DifficultyCurve(std::vector<StageFigure> figures) {
    // The list is the function's own copy, so the caller's order is left alone.
    std::ranges::sort(figures, {}, &StageFigure::stage);
    const int stages = std::max(kStages, figures.empty() ? 0 : figures.back().stage);
    // The title names the largest number of runs that any stage had.
    const int runs = figures.empty() ? 0 : std::ranges::max(figures, {}, &StageFigure::runs).runs;
    Chart chart(stages);

    chart.Raw(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                          R"(font-family="sans-serif" font-size="12">)"
                          "\n"
                          R"(<rect width="{0}" height="{1}" fill="#fffaf3"/>)"
                          "\n",
                          kWidth, kHeight));
    chart.Text(kLeft, 24, "start", fmt::format("Games won by the bot, out of {} on each stage", runs),
               R"(font-size="15" font-weight="bold" fill="#4a3728")");

    for (int percent = 0; percent <= 100; percent += 25) {
        const float y = Chart::Y(static_cast<float>(percent) / 100);
        chart.Line(kLeft, y, kRight, y, R"(stroke="#e6dccd")");
        chart.Text(kLeft - 6, y + 4, "end", fmt::format("{}%", percent), R"(fill="#7a6655")");
    }
    // There is no stage 0, so the first tick stands at stage 1 and is labelled so; the others
    // follow at 50, 100 and on.
    for (int stage = 0; stage <= stages; stage += 50) {
        const float x = chart.X(static_cast<float>(std::max(stage, 1)));
        chart.Line(x, kBottom, x, kBottom + 5, R"(stroke="#7a6655")");
        chart.Text(x, kBottom + 18, "middle", std::to_string(std::max(stage, 1)), R"(fill="#7a6655")");
    }
    chart.Text((kLeft + kRight) / 2, kBottom + 36, "middle", "stage", R"(fill="#7a6655")");

    // A bar for each stage; the peak of each wave of ten is darker.
    for (const StageFigure& figure : figures) {
        // The bar takes four fifths of its slot, centred: 2.37 of 2.96, which leaves a gap of 0.59
        // to its neighbour.
        const float x = chart.X(static_cast<float>(figure.stage)) - chart.BarWidth() * 0.4f;
        chart.Raw(fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.2f}" height="{:.1f}" fill="{}"/>)"
                              "\n",
                              x, Chart::Y(figure.winRate), chart.BarWidth() * 0.8f, kBottom - Chart::Y(figure.winRate),
                              figure.stage % 10 == 0 ? "#c0582f" : "#f0a45d"));
    }

    // The mean of the ten stages around each, which shows the trend through the waves.
    std::string trend;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Up to five figures before this one, itself and four after: index 20 takes 15 to 24. At
        // the ends the window shrinks, so index 0 averages at most 0 to 4, and the sum is divided
        // by the real count. The test for i < 5 also keeps the unsigned subtraction from wrapping.
        const std::size_t first = i < 5 ? 0 : i - 5, last = std::min(figures.size(), i + 5);
        const float sum = std::accumulate(figures.begin() + static_cast<std::ptrdiff_t>(first),
                                          figures.begin() + static_cast<std::ptrdiff_t>(last), 0.f,
                                          [](float total, const StageFigure& f) { return total + f.winRate; });
        trend += fmt::format("{:.1f},{:.1f} ", chart.X(static_cast<float>(figures[i].stage)),
                             Chart::Y(sum / static_cast<float>(last - first)));
    }
    chart.Raw(fmt::format(R"(<polyline points="{}" fill="none" stroke="#6b3fa0" stroke-width="2"/>)"
                          "\n",
                          trend));

    // The mean of each hundred, which must fall from one to the next.
    std::map<int, std::pair<float, int>> hundreds;
    for (const StageFigure& figure : figures) {
        // Taking 1 off first keeps stage 100 in the first group: 1 to 100 give 0, and 101 gives 1.
        auto& [sum, count] = hundreds[(figure.stage - 1) / 100];
        sum += figure.winRate;
        ++count;
    }
    for (const auto& [hundred, total] : hundreds) {
        // Averages the figures that were given, not a full hundred. A group exists only once a
        // figure has entered it, so the count is at least 1.
        const float mean = total.first / static_cast<float>(total.second), y = Chart::Y(mean);
        const float from = chart.X(static_cast<float>(hundred * 100 + 1)),
                    to = chart.X(static_cast<float>(hundred * 100 + 100));
        chart.Line(from, y, to, y, R"(stroke="#2f6fb0" stroke-width="2.5")");
        // The outline has the background's colour and is painted beneath the letters, which keeps
        // the label readable across the bars.
        chart.Text((from + to) / 2, y - 6, "middle",
                   fmt::format("stages {}-{}: mean {:.0f}%", hundred * 100 + 1, hundred * 100 + 100, mean * 100),
                   R"(fill="#2f6fb0" font-weight="bold" stroke="#fffaf3" stroke-width="3" paint-order="stroke")");
    }

    for (const Floor& floor : kFloors) {
        const float y = Chart::Y(floor.rate);
        // Half a slot is added at both ends so that the line covers whole slots: with 300 stages,
        // the band 1 to 10 runs from 56 to 85.6, where the next one starts.
        chart.Line(chart.X(static_cast<float>(floor.from)) - chart.BarWidth() / 2, y,
                   chart.X(static_cast<float>(std::min(floor.to, stages))) + chart.BarWidth() / 2, y,
                   R"(stroke="#b0202a" stroke-width="1.5" stroke-dasharray="5 3")");
    }

    // The baseline of the legend. Its colours and dashes repeat those used above by hand, so a
    // change there has to be made here too.
    const float legend = kBottom + 52;
    chart.Raw(fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="10" height="10" fill="#f0a45d"/>)"
                          "\n",
                          kLeft, legend - 9));
    chart.Text(kLeft + 14, legend, "start", "a stage", R"(fill="#4a3728")");
    chart.Raw(fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="10" height="10" fill="#c0582f"/>)"
                          "\n",
                          kLeft + 80, legend - 9));
    chart.Text(kLeft + 94, legend, "start", "the last of ten", R"(fill="#4a3728")");
    chart.Line(kLeft + 210, legend - 4, kLeft + 230, legend - 4, R"(stroke="#6b3fa0" stroke-width="2")");
    chart.Text(kLeft + 234, legend, "start", "mean of ten", R"(fill="#4a3728")");
    chart.Line(kLeft + 330, legend - 4, kLeft + 350, legend - 4, R"(stroke="#2f6fb0" stroke-width="2.5")");
    chart.Text(kLeft + 354, legend, "start", "mean of a hundred", R"(fill="#4a3728")");
    chart.Line(kLeft + 480, legend - 4, kLeft + 500, legend - 4,
               R"(stroke="#b0202a" stroke-width="1.5" stroke-dasharray="5 3")");
    // These numbers are typed out and don't follow kFloors; change both together.
    chart.Text(kLeft + 504, legend, "start", "fewest allowed: 90% to stage 10, 50% to 50, then 15%",
               R"(fill="#4a3728")");
    chart.Raw("</svg>\n");
    return chart.Take();
}

}  // namespace game
