#pragma once

// What the page's plan view asks of a plan (see plan_query.h), as JSON and CSV texts.

#include <string>
#include <string_view>

namespace varnholt::web {

// {"errors":[{"key":..,"message":..}],"line":"<table's first line>","note":"<said when nothing
// matches>","columns":[{"key":..,"heading":..,"sortable":true}],"rows":[{"cells":[..],
// "fighter":"<the fighter's share fragment>"}]}
std::string plan_json(std::string_view plan);

// The bytes `varnholt-cli table --format csv` writes for the plan; empty when it has errors.
std::string plan_csv(std::string_view plan);

// {"errors":[..],"matched":N,"x":{"least":a,"most":b},"y":{..},"points":[[x,y,count,"<fragment>"]],
// "front":[[x,y,"<fragment>"]]} for the figures named as --sort names them.
std::string plan_chart_json(
    std::string_view plan, std::string_view x_field, std::string_view y_field);

} // namespace varnholt::web
