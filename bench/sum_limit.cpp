#include "sum_limit.h"

#include "deep_inputs.h"

int largest_admitted_sum() { return deep_input("sum of decimals").largest; }

std::vector<int> scaling_terms(int longest) { return {longest / 8, longest / 4, longest / 2, longest}; }
