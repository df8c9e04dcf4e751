#!/usr/bin/env python3
"""Sweeps sin, cos and tan in degrees and tanh against an exact reference.

    function_sweep.py CALC_EVAL MATH_PROBE [--scale S]

For some 10^5 degree arguments (small, huge up to 1e308, near multiples of
30, 45 and 90, integers, random) and 6*10^4 tanh arguments it compares

  - the result text of calc-eval (the whole engine, as the window shows it)
    with the calculator's 13-digit text of the exact value, and
  - the result bits of math_probe (the math routine alone, before snapping)
    with the exact value, in units in the last place.

The reference uses only Python's exact rationals and `decimal` at 60 digits:
the degree argument is reduced modulo 360 and to the nearest quarter turn as
a fraction, then converted with a 70-digit pi. Texts of exact values that lie
within two ulps of a rounding boundary (of the 13 shown digits, of the
notation or of the 1.5e-16 snap) are counted apart, since a result within
one ulp may then show either text.

Fails when any other text differs, any result is one ulp or more off, or an
exactly representable value (0, 1/2, 1) is not given exactly. --scale
multiplies the argument counts.
"""
import argparse
import decimal
import math
import random
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction

PRECISION = 60
CONTEXT = decimal.Context(prec=PRECISION, Emin=-999999, Emax=999999)
decimal.setcontext(CONTEXT)  # also for the operators (-v, abs, v - step)
SNAP = Decimal("1.5e-16")
TERM_CUTOFF = Decimal(10) ** -(PRECISION + 2)
UNDEFINED_TEXT = "-1.#IND"


def machin_pi():
    """pi = 16 atan(1/5) - 4 atan(1/239), at 70 digits."""
    ctx = decimal.Context(prec=PRECISION + 10)

    def arctan_inverse(n):
        total, power, k = Decimal(0), ctx.divide(1, n), 0
        while power:
            term = ctx.divide(power, 2 * k + 1)
            total = ctx.add(total, term if k % 2 == 0 else -term)
            power = ctx.divide(power, n * n)
            k += 1
        return total

    return ctx.subtract(ctx.multiply(16, arctan_inverse(5)), ctx.multiply(4, arctan_inverse(239)))


PI = machin_pi()
PI_OVER_180 = CONTEXT.divide(PI, 180)


def as_decimal(q):
    return CONTEXT.divide(Decimal(q.numerator), Decimal(q.denominator))


def series(first, r2, denominator):
    """first + first*(-r2)/denominator(1) + ..., until the terms no longer count."""
    total = term = first
    k = 1
    while term and abs(term) > abs(total) * TERM_CUTOFF:
        term = CONTEXT.divide(CONTEXT.multiply(-term, r2), denominator(k))
        total = CONTEXT.add(total, term)
        k += 1
    return total


def sin_cos(r):
    """sin r and cos r for |r| <= pi/4 by their Taylor series."""
    r2 = CONTEXT.multiply(r, r)
    return (series(r, r2, lambda k: (2 * k) * (2 * k + 1)),
            series(Decimal(1), r2, lambda k: (2 * k - 1) * (2 * k)))


def degree_reference(x):
    """Exact sin, cos and tan of x degrees (tan None where undefined)."""
    a = abs(Fraction(x)) % 360
    n = round(a / 90)
    t = a - 90 * n
    s, c = sin_cos(CONTEXT.multiply(as_decimal(t), PI_OVER_180))
    sin_a, cos_a = [(s, c), (c, -s), (-s, -c), (-c, s)][n % 4]
    if t == 0:  # exact: no rounding noise around the zeros and ones
        sin_a, cos_a = [(0, 1), (1, 0), (0, -1), (-1, 0)][n % 4]
        sin_a, cos_a = Decimal(sin_a), Decimal(cos_a)
    tan_a = None if cos_a == 0 else CONTEXT.divide(sin_a, cos_a)
    if x < 0:
        sin_a = -sin_a
        tan_a = None if tan_a is None else -tan_a
    return {"sin": sin_a, "cos": cos_a, "tan": tan_a}


def tanh_reference(x):
    """(1 - e^-2|x|)/(1 + e^-2|x|) with the sign of x."""
    if x == 0:
        return Decimal(0)
    d = abs(Decimal(x))
    # 1 - e^-2|x| cancels for small x: carry as many more digits as x has zeros.
    ctx = decimal.Context(prec=PRECISION + max(0, -d.adjusted()), Emin=-999999, Emax=999999)
    e = ctx.exp(ctx.multiply(-2, d))
    t = CONTEXT.plus(ctx.divide(ctx.subtract(1, e), ctx.add(1, e)))
    return -t if x < 0 else t


def result_text(v, snap):
    """The calculator's text for the exact value v: 13 significant digits,
    rounded half up; fixed notation when the 17-digit rounding lies in
    [0.1, 10^13), exponential otherwise; trailing fraction zeros removed."""
    if v is None:
        return UNDEFINED_TEXT
    if v == 0 or (snap and abs(v) < SNAP):
        return "0."
    m = abs(v)
    first_exponent = decimal.Context(prec=17, rounding=decimal.ROUND_HALF_UP).plus(m).adjusted() + 1
    shown = decimal.Context(prec=13, rounding=decimal.ROUND_HALF_UP).plus(m)
    exponent = shown.adjusted() + 1
    digits = "".join(map(str, shown.as_tuple().digits)).ljust(40, "0")
    sign = "-" if v < 0 else ""
    if 0 <= first_exponent <= 13:
        text = digits[:exponent] if exponent > 0 else "0"
        fraction_digits = 13 - first_exponent
        if fraction_digits > 0:
            text += ("." + digits[exponent:exponent + fraction_digits]).rstrip("0")
        return sign + text
    power = exponent - 1
    return "%s%s.%se%s%03d" % (sign, digits[0], digits[1:13].rstrip("0"), "-" if power < 0 else "+", abs(power))


def ulp(v):
    if v == 0:
        return Decimal(2) ** -1074
    _, e = math.frexp(float(v))
    return Decimal(2) ** max(e - 53, -1074)


def near_boundary(v, snap):
    if v is None:
        return False
    step = 2 * ulp(v)
    return result_text(v - step, snap) != result_text(v, snap) or result_text(v + step, snap) != result_text(v, snap)


def degree_arguments(rng, scale):
    args = []
    count = lambda n: int(n * scale)
    args += [rng.uniform(-720, 720) for _ in range(count(20000))]
    args += [float(k) for k in range(-1080, 1081)]
    args += [float(rng.randint(-10**6, 10**6)) for _ in range(count(13000))]
    for _ in range(count(20000)):  # a few ulps or a small step from multiples of 30, 45 and 90
        point = float(rng.choice((30, 45, 90)) * rng.randint(-20000, 20000))
        if rng.random() < 0.5:
            x = point
            direction = rng.choice((math.inf, -math.inf))
            for _ in range(rng.randint(1, 64)):
                x = math.nextafter(x, direction)
            args.append(x)
        else:
            args.append(point + rng.choice((-1, 1)) * rng.uniform(1, 10) * 10.0 ** -rng.randint(1, 12))
    for _ in range(count(25000)):  # huge, up to 1e308
        args.append(rng.choice((-1, 1)) * rng.uniform(1, 10) * 10.0 ** rng.randint(3, 307))
    for _ in range(count(20000)):  # small, down to 1e-300
        args.append(rng.choice((-1, 1)) * rng.uniform(1, 10) * 10.0 ** rng.randint(-300, 0))
    return args


def tanh_arguments(rng, scale):
    args = []
    count = lambda n: int(n * scale)
    args += [rng.uniform(-1, 1) for _ in range(count(20000))]
    args += [rng.uniform(-25, 25) for _ in range(count(20000))]
    args += [rng.choice((-1, 1)) * rng.uniform(1, 10) * 10.0 ** rng.randint(-300, -1) for _ in range(count(10000))]
    for _ in range(count(10000)):  # around the formula changes at 1/8 and 22
        point = rng.choice((0.125, 22.0)) * rng.choice((-1, 1))
        args.append(point + rng.uniform(-1, 1) * 10.0 ** rng.randint(-16, -1))
    args += [rng.choice((-1, 1)) * rng.uniform(1, 10) * 10.0 ** rng.randint(2, 307) for _ in range(count(1000))]
    return args


def run_tool(command, records, separator):
    data = separator.join(records) + separator
    out = subprocess.run(command, input=data.encode(), stdout=subprocess.PIPE, check=True).stdout.decode()
    results = out.split(separator)
    assert results[-1] == "" and len(results) == len(records) + 1, "tool output does not match its input"
    return results[:-1]


class Tally:
    def __init__(self, name):
        self.name = name
        self.count = self.wrong_texts = self.near_boundary = self.inexact = 0
        self.max_ulps = Decimal(0)
        self.worst = None
        self.examples = []

    def check(self, x, expression, exact, text, bits, snap):
        self.count += 1
        expected = result_text(exact, snap)
        if text != expected:
            if near_boundary(exact, snap):
                self.near_boundary += 1
            else:
                self.wrong_texts += 1
                if len(self.examples) < 10:
                    self.examples.append("%s gave %s, exact %s" % (expression, text, expected))
        value = float.fromhex(bits)
        if exact is None:
            ok = math.isnan(value)
            self.inexact += not ok
            return
        if math.isnan(value) or math.isinf(value):
            self.inexact += 1
            self.examples.append("%s: bits %s" % (expression, bits))
            return
        if Decimal(float(exact)) == exact and value != float(exact):
            self.inexact += 1
            if len(self.examples) < 10:
                self.examples.append("%s: %r, exactly %s" % (expression, value, exact))
        error = abs(CONTEXT.subtract(Decimal(value), exact)) / ulp(exact)
        if error > self.max_ulps:
            self.max_ulps, self.worst = error, x

    def report(self):
        print("%-4s %7d arguments: %d wrong texts, %d near a rounding boundary, %d not exact, max error %.3f ulp (at %r)"
              % (self.name, self.count, self.wrong_texts, self.near_boundary, self.inexact, self.max_ulps, self.worst))
        for example in self.examples:
            print("    " + example)
        return self.wrong_texts == 0 and self.inexact == 0 and self.max_ulps < 1


def sweep(calc_eval, probe, cases):
    """cases: (tally, function name, probe name, x, exact value, snapped)."""
    texts = run_tool([calc_eval, "--null"], ["%s(%r)" % (c[1], c[3]) for c in cases], "\0")
    bits = run_tool([probe], ["%s %s" % (c[2], c[3].hex()) for c in cases], "\n")
    for case, text, bit in zip(cases, texts, bits):
        tally, function, _, x, exact, snap = case
        tally.check(x, "%s(%r)" % (function, x), exact, text, bit, snap)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("calc_eval")
    parser.add_argument("math_probe")
    parser.add_argument("--scale", type=float, default=1.0)
    options = parser.parse_args()
    rng = random.Random(20261221)

    tallies = {name: Tally(name) for name in ("sin", "cos", "tan", "tanh")}
    cases = []
    for x in degree_arguments(rng, options.scale):
        exact = degree_reference(x)
        for function in ("sin", "cos", "tan"):
            cases.append((tallies[function], function, function + "_degrees", x, exact[function], True))
    for x in tanh_arguments(rng, options.scale):
        cases.append((tallies["tanh"], "tanh", "tanh", x, tanh_reference(x), False))
    sweep(options.calc_eval, options.math_probe, cases)

    ok = all([tally.report() for tally in tallies.values()])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
