#include "all_command.h"

#include "fighter_row.h"
#include "names.h"
#include "weight.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace varnholt::cli {
namespace {

constexpr std::size_t flush_at = std::size_t { 1 } << 20;

// Collects rows and hands them on in pieces of about a megabyte.
class chunked_output {
public:
    explicit chunked_output(const write_function& write)
        : write_(write)
    {
        text_.reserve(flush_at + 4096);
    }
    std::string& text() { return text_; }
    void row_done()
    {
        if (text_.size() >= flush_at) {
            flush();
        }
    }
    void flush()
    {
        write_(text_);
        text_.clear();
    }

private:
    const write_function& write_;
    std::string text_;
};

// One fighter of a (Status, height, cut) block: everything but the build's columns.
struct block_entry {
    std::string choice_and_figures; // "template,...,scoring,"
    std::int32_t str = 0;
    std::int32_t agl = 0;
};

// The stats and ratings do not depend on the build, so each is computed once for all seven.
void prepare_block(
    std::vector<block_entry>& block, std::int32_t status, std::int32_t height, int cut_index)
{
    std::size_t i = 0;
    for (const auto& t : template_names) {
        for (const auto& b : bias_names) {
            for (const auto& k : kp_names) {
                for (const auto& chn : level_names) {
                    for (const auto& cnd : level_names) {
                        const fighter_row row = make_row(status, height, cut_index, 3,
                            { t.value, b.value, k.value, chn.value, cnd.value });
                        block_entry& entry = block[i++];
                        entry.choice_and_figures.clear();
                        append_choice_fields(entry.choice_and_figures, row.choice);
                        append_figure_fields(entry.choice_and_figures, row.sheet);
                        entry.str = row.sheet.stats.str;
                        entry.agl = row.sheet.stats.agl;
                    }
                }
            }
        }
    }
}

void append_weight_line_end(std::string& out, std::int64_t weight)
{
    std::array<char, 24> digits {};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), weight);
    *result.ptr = '\n';
    out.append(digits.data(), result.ptr + 1);
}

void write_block(chunked_output& out, const std::vector<block_entry>& block, std::int32_t status,
    std::int32_t height, int cut_index)
{
    for (const auto& build : build_names) {
        std::string prefix;
        append_number(prefix, status);
        prefix += ',';
        append_number(prefix, height);
        prefix += ',';
        prefix += cut_name(cut_index);
        prefix += ',';
        prefix += build.name;
        prefix += ',';
        for (const block_entry& entry : block) {
            std::string& text = out.text();
            text += prefix;
            text += entry.choice_and_figures;
            append_weight_line_end(
                text, calc_weight(entry.str, entry.agl, build.value - 3, height));
            out.row_done();
        }
    }
}

} // namespace

void write_all(const write_function& write, const progress_function& progress, status_band band)
{
    constexpr std::int32_t lowest_height = -2;
    constexpr std::int32_t highest_height = 25;
    const std::size_t heights = highest_height - lowest_height + 1;
    const std::size_t total = static_cast<std::size_t>(band.last - band.first + 1) * heights;
    std::size_t done = 0;

    chunked_output out(write);
    out.text() += csv_header;
    std::vector<block_entry> block(template_names.size() * bias_names.size() * kp_names.size()
        * level_names.size() * level_names.size());
    for (std::int32_t status = band.first; status <= band.last; ++status) {
        for (std::int32_t height = lowest_height; height <= highest_height; ++height) {
            for (const auto& cut : cut_names) {
                prepare_block(block, status, height, cut.value);
                write_block(out, block, status, height, cut.value);
            }
            if (progress) {
                progress(++done, total);
            }
        }
    }
    out.flush();
}

} // namespace varnholt::cli
