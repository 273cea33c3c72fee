#include "all_command.h"

#include "domain_sweep.h"
#include "fighter_row.h"
#include "vocabulary.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnholt::cli {

using namespace planner;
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
            throw std::length_error("a row is longer than its buffer");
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

// Writes each fighter of a block once its weight at a build is known: the text of its choice and
// figures is made once for the seven builds, the prefix once per build.
class csv_visitor : public domain_visitor {
public:
    csv_visitor(chunked_output& out, const progress_function& progress, std::size_t total)
        : out_(out)
        , progress_(progress)
        , total_(total)
        , choice_and_figures_(choice_count)
    {
    }

    bool keep(const domain_block&, std::size_t choice_at, const fighter_sheet& sheet)
    {
        std::string& text = choice_and_figures_[choice_at];
        text.clear();
        append_choice_fields(text, every_choice[choice_at]);
        append_figure_fields(text, sheet);
        return true;
    }

    bool enter_build(const domain_block& block, body_build build)
    {
        prefix_.clear();
        append_number(prefix_, block.status);
        prefix_ += ',';
        append_number(prefix_, block.height);
        prefix_ += ',';
        prefix_ += spelling_of(block.cut);
        prefix_ += ',';
        prefix_ += spelling_of(build);
        prefix_ += ',';
        return true;
    }

    void weigh(const domain_block&, body_build, std::size_t choice_at, std::int32_t weight)
    {
        out_.append(prefix_);
        out_.append(choice_and_figures_[choice_at]);
        out_.append_last(weight);
    }

    // Progress counts (Status, height) pairs: one is done with its last cut.
    void leave_block(const domain_block& block)
    {
        if (progress_ && block.cut == every_cut.back()) {
            progress_(++done_, total_);
        }
    }

private:
    chunked_output& out_;
    const progress_function& progress_;
    std::size_t total_;
    std::size_t done_ = 0;
    std::vector<std::string> choice_and_figures_; // "template,...,scoring," of each choice
    std::string prefix_; // "status,height,cut,build,"
};

} // namespace

void write_all(const write_function& write, const progress_function& progress, status_band band)
{
    domain_range range;
    range.first_status = band.first;
    range.last_status = band.last;
    const std::size_t pairs = range.statuses() * range.heights.size();

    chunked_output out(write);
    out.append(csv_header);
    csv_visitor visitor(out, progress, pairs);
    sweep_domain(range, visitor);
    out.flush();
}

} // namespace varnholt::cli
