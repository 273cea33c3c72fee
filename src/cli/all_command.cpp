#include "all_command.h"

#include "choices.h"
#include "entry_checks.h"
#include "fighter_row.h"
#include "vocabulary.h"
#include "weight.h"

#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnholt::cli {
namespace {

constexpr std::size_t flush_at = std::size_t { 1 } << 20;

// Collects rows in a fixed buffer and hands them on in pieces of about a megabyte.
class chunked_output {
public:
    // Rows stay far shorter; the buffer is flushed only between rows.
    static constexpr std::size_t longest_row = 256;
    // What the weight and the line end may take at most.
    static constexpr std::size_t last_field = 24;

    explicit chunked_output(const write_function& write)
        : write_(write)
        , buffer_(flush_at + longest_row)
    {
    }
    void append(std::string_view text)
    {
        // A row wider than the buffer allows is a fault of this file, never to be cut short.
        if (text.size() + last_field > buffer_.size() - used_) {
            throw std::length_error("varnholt-cli all: a row is longer than its buffer");
        }
        std::memcpy(buffer_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    // The weight ends every row.
    void append_last(std::int64_t value)
    {
        char* const start = buffer_.data() + used_;
        char* const end = std::to_chars(start, start + last_field - 1, value).ptr;
        *end = '\n';
        used_ += static_cast<std::size_t>(end - start) + 1;
        if (used_ >= flush_at) {
            flush();
        }
    }
    void flush()
    {
        write_(std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

private:
    const write_function& write_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// One fighter of a (Status, height, cut) block: everything but the build's columns.
struct block_entry {
    std::string choice_and_figures; // "template,...,scoring,"
    std::int32_t str = 0;
    std::int32_t agl = 0;
};

// The stats and ratings do not depend on the build, so each is computed once for all seven.
void prepare_block(
    std::vector<block_entry>& block, std::int32_t status, std::int32_t height, cut_level cut)
{
    std::size_t i = 0;
    for (const fighter_choice& choice : all_choices()) {
        const fighter_row row = make_row(status, height, cut, body_build::normal, choice);
        block_entry& entry = block[i++];
        entry.choice_and_figures.clear();
        append_choice_fields(entry.choice_and_figures, row.choice);
        append_figure_fields(entry.choice_and_figures, row.sheet);
        entry.str = row.sheet.stats.str;
        entry.agl = row.sheet.stats.agl;
    }
}

void write_block(chunked_output& out, const std::vector<block_entry>& block, std::int32_t status,
    std::int32_t height, cut_level cut)
{
    for (const auto& build : build_words) {
        std::string prefix;
        append_number(prefix, status);
        prefix += ',';
        append_number(prefix, height);
        prefix += ',';
        prefix += spelling_of(cut);
        prefix += ',';
        prefix += build.spelling;
        prefix += ',';
        for (const block_entry& entry : block) {
            out.append(prefix);
            out.append(entry.choice_and_figures);
            out.append_last(calc_weight(entry.str, entry.agl, build_offset(build.value), height));
        }
    }
}

} // namespace

void write_all(const write_function& write, const progress_function& progress, status_band band)
{
    const std::size_t heights = tallest_height - shortest_height + 1;
    const std::size_t total = static_cast<std::size_t>(band.last - band.first + 1) * heights;
    std::size_t done = 0;

    chunked_output out(write);
    out.append(csv_header);
    std::vector<block_entry> block(choice_count);
    for (std::int32_t status = band.first; status <= band.last; ++status) {
        for (std::int32_t height = shortest_height; height <= tallest_height; ++height) {
            for (const auto& cut : cut_words) {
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
