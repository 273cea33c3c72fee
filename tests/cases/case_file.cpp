/*
 * Turns a folder of tab-separated files into one list of cases. read_cases sorts the .tsv files
 * and feeds them line by line to a file_reader, which appends to the shared list: a case line
 * opens a case, an action word adds a step to the latest case, and show, unchanged and error fill
 * in the latest step. The order of the lines therefore carries their meaning. A failed check
 * throws and ends the whole read.
 */
#include "case_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

namespace varnholt::cases {
namespace {

const std::set<std::string, std::less<>> actions { "type", "append", "press", "click", "pick",
    "walk" };

// The result has at least one field, so front() is valid on it. A trailing tab yields an empty
// last field: "a", tab, "b", tab gives three.
std::vector<std::string> split_tabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

// "\n" stands for a line break and "\\" for a backslash; everything else is as written.
std::string unescaped(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it stands.
        if (text[i] == '\\' && i + 1 < text.size()) {
            plain += text[i + 1] == 'n' ? '\n' : text[i + 1];
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

class file_reader {
public:
    explicit file_reader(std::string file)
        : file_(std::move(file))
    {
    }

    void read_line(const std::string& raw, int line, std::vector<behaviour_case>& cases)
    {
        line_ = line;
        std::string text = raw;
        // Left in place, the \r of a CRLF ending would become part of the last field, and a blank
        // line would not count as empty.
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        if (text.empty() || text.front() == '#') {
            return;
        }
        std::vector<std::string> fields = split_tabs(text);
        for (std::string& field : fields) {
            field = unescaped(field);
        }
        const std::string word = fields.front();
        fields.erase(fields.begin());
        if (word == "case") {
            expect(fields.size() == 1, "case takes a name");
            // Each case starts with a step that has no action, so checks written before the first
            // action have a step to go to and steps.back() is valid.
            cases.push_back(
                { file_ + ": " + fields.front(), { step { {}, {}, {}, false, {}, line } } });
            return;
        }
        expect(!cases.empty(), "'" + word + "' before the first case");
        std::vector<step>& steps = cases.back().steps;
        if (actions.contains(word)) {
            expect(!fields.empty(), word + " needs a control");
            steps.push_back({ word, fields, {}, false, {}, line });
        } else if (word == "show") {
            expect(fields.size() == 1 || fields.size() == 2, "show takes a field and a text");
            // A second show of the same field in one step replaces the first.
            steps.back().shown[fields[0]] = fields.size() == 2 ? fields[1] : "";
        } else if (word == "unchanged") {
            steps.back().unchanged = true;
        } else if (word == "error") {
            expect(fields.size() == 1, "error takes the message");
            steps.back().error = fields[0];
        } else {
            expect(false, "unknown word '" + word + "'");
        }
    }

private:
    void expect(bool holds, const std::string& what) const
    {
        if (!holds) {
            throw std::runtime_error(file_ + ":" + std::to_string(line_) + ": " + what);
        }
    }

    std::string file_;
    int line_ = 0;
};

} // namespace

const std::vector<std::string>& result_fields()
{
    static const std::vector<std::string> fields { "txtstr", "txtkp", "txtspd", "txtagl", "txtchn",
        "txtcnd", "txtwgt", "lbleff", "lblper", "lblscore", "Memo1", "checked" };
    return fields;
}

std::vector<behaviour_case> read_cases(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tsv") {
            files.push_back(entry.path());
        }
    }
    // directory_iterator promises no order; sorting gives the same sequence of cases on each run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        throw std::runtime_error("no behaviour cases in " + folder);
    }
    std::vector<behaviour_case> cases;
    for (const auto& path : files) {
        std::ifstream in(path);
        file_reader reader(path.stem().string());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            reader.read_line(line, number, cases);
        }
    }
    return cases;
}

} // namespace varnholt::cases
