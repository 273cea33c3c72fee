// The random person for windows driven from outside this process: prints each action and what the
// window must show after it (the error boxes it raised among it), one JSON object a line, for a
// driver to perform and compare.
//
//   random_person WINDOW --seed N --actions N   the actions of a seed
//   random_person WINDOW --replay FILE          the actions of a file, one to_line() a line
//
// WINDOW is page or win32 (qt too): it decides what the person can do and how the entries behave.

#include "random_actions.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

using namespace varnholt::model;

namespace {

std::string json_list(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (const std::string& item : items) {
        if (out.size() > 1) {
            out += ',';
        }
        out += json_string(std::string_view(item));
    }
    return out + ']';
}

// The error box ends a message with a full stop unless it ends in one, or in a sign before it.
std::string boxed(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

void print(const action& a, const window_model& model, std::size_t errors_before)
{
    const screen s = model.expected();
    std::vector<std::string> raised;
    for (std::size_t i = errors_before; i < model.errors().size(); ++i) {
        raised.push_back(boxed(model.errors()[i]));
    }
    std::vector<std::string> outputs(s.outputs.begin(), s.outputs.end());
    std::cout << "{\"line\":" << json_string(std::string_view(to_line(a)))
              << ",\"kind\":" << json_string(kind_name(a.what)) << ",\"target\":" << a.target
              << ",\"text\":" << json_string(std::u16string_view(a.text))
              << ",\"says\":" << json_string(std::string_view(describe(a)))
              << ",\"status\":" << json_string(std::u16string_view(model.status.text))
              << ",\"height\":" << json_string(std::u16string_view(model.height.text))
              << ",\"cut\":" << model.cut_index << ",\"build\":" << model.build_index
              << ",\"outputs\":" << json_list(outputs) << ",\"eff\":" << json_string(s.eff)
              << ",\"per\":" << json_string(s.per) << ",\"score\":" << json_string(s.score)
              << ",\"memo\":" << json_string(s.memo) << ",\"checked\":" << json_list(s.checked)
              << ",\"errors\":" << json_list(raised) << "}\n";
}

int usage()
{
    std::cerr << "usage: random_person qt|page|win32 (--seed N --actions N | --replay FILE)\n";
    return 2;
}

std::optional<std::uint32_t> number(std::string_view text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto window = args.empty() ? std::nullopt : window_named(args[0]);
    if (!window) {
        return usage();
    }
    std::vector<action> actions;
    if (args.size() == 5 && args[1] == "--seed" && args[3] == "--actions") {
        const auto seed = number(args[2]);
        const auto count = number(args[4]);
        if (!seed || !count) {
            return usage();
        }
        actions = random_actions(*seed, *count, window->person);
    } else if (args.size() == 3 && args[1] == "--replay") {
        std::ifstream file { std::string(args[2]) };
        if (!file) {
            std::cerr << "random_person: cannot read " << args[2] << '\n';
            return 2;
        }
        for (std::string line; std::getline(file, line);) {
            if (line.empty()) {
                continue;
            }
            const auto a = from_line(line);
            if (!a) {
                std::cerr << "random_person: not an action: " << line << '\n';
                return 2;
            }
            actions.push_back(*a);
        }
    } else {
        return usage();
    }
    window_model model(window->entries);
    for (const action& a : actions) {
        const std::size_t errors_before = model.errors().size();
        apply(model, a);
        print(a, model, errors_before);
    }
    return 0;
}
