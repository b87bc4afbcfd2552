#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <tuple>

#include "toolkit/expressions/parsing_context.h"

namespace Orrin::Expressions {
namespace {

// Each parameter is read once and in order, since reading one may draw a random number or call the host.
Function Of(double (*function)(double)) {
  return [function](const ParameterList& p) { return function(p[0]); };
}

Function Of(double (*function)(double, double)) {
  return [function](const ParameterList& p) { return std::apply(function, std::array{p[0], p[1]}); };
}

Function Of(double (*function)(double, double, double)) {
  return [function](const ParameterList& p) { return std::apply(function, std::array{p[0], p[1], p[2]}); };
}

double Lerp(double from, double to, double t) { return from + (to - from) * t; }

// Unlike std::clamp, it is defined for bounds in the wrong order.
double Clamp(double value, double low, double high) {
  return value < low ? low : value > high ? high : value;
}

Function Rand() {
  const auto generator = std::make_shared<std::mt19937>(std::random_device()());
  return [generator](const ParameterList& p) {
    const double first = p[0];
    const double share = std::uniform_real_distribution(0.0, 1.0)(*generator);
    return p.Exists(1) ? Lerp(first, p[1], share) : share * first;
  };
}

}  // namespace

void ParsingContext::AddMathFunctions() {
  AddFunction("sin", Of([](double x) { return std::sin(x); }));
  AddFunction("cos", Of([](double x) { return std::cos(x); }));
  AddFunction("tan", Of([](double x) { return std::tan(x); }));
  AddFunction("asin", Of([](double x) { return std::asin(x); }));
  AddFunction("acos", Of([](double x) { return std::acos(x); }));
  AddFunction("atan", Of([](double x) { return std::atan(x); }));
  AddFunction("atan2", Of([](double y, double x) { return std::atan2(y, x); }));
  AddFunction("abs", Of([](double x) { return std::abs(x); }));
  AddFunction("floor", Of([](double x) { return std::floor(x); }));
  AddFunction("ceil", Of([](double x) { return std::ceil(x); }));
  AddFunction("round", Of([](double x) { return std::nearbyint(x); }));  // halves go to the even side
  AddFunction("min", Of([](double a, double b) { return std::min(a, b); }));
  AddFunction("max", Of([](double a, double b) { return std::max(a, b); }));
  AddFunction("exp", Of([](double x) { return std::exp(x); }));
  AddFunction("ln", Of([](double x) { return std::log(x); }));
  AddFunction("log10", Of([](double x) { return std::log10(x); }));
  AddFunction("sqrt", Of([](double x) { return std::sqrt(x); }));
  AddFunction("pow", Of([](double x, double power) { return std::pow(x, power); }));
  AddFunction("lerp", Of(Lerp));
  AddFunction("rand", Rand());
  AddFunction("clamp", Of(Clamp));
  AddFunction("clamp01", Of([](double x) { return Clamp(x, 0, 1); }));
}

}  // namespace Orrin::Expressions
