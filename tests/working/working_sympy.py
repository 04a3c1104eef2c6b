"""The exact forms of the working, checked against sympy: every exact value
the batch mode's --working writes is read back as an expression and compared
with what sympy computes from the same inputs, here in the test; roots must
be simplified, the standard angles named, the decimals after "≈" close."""
import itertools
import os
import random
import re
import subprocess
import unittest
from fractions import Fraction

import sympy

ZELTO = os.environ.get("ZELTO", "zelto")


def keys_of(value):
    """The keys that type a component: digits, "A" for the fraction bar,
    "[+/-]" for the sign."""
    value = Fraction(value)
    sign = "[+/-]" if value < 0 else ""
    value = abs(value)
    if value.denominator == 1:
        return f"{value.numerator}{sign}"
    return f"{value.numerator}A{value.denominator}{sign}"


def vector_keys(v):
    return ";".join(keys_of(x) for x in v)


def working(script):
    result = subprocess.run([ZELTO, "--batch", "--working", "n"], input=script.encode(),
                            capture_output=True, timeout=60)
    assert result.returncode == 0, result.stderr
    return [line[len("working: "):] for line in result.stdout.decode("utf-8").splitlines()
            if line.startswith("working: ")]


def expression(text):
    """Our plain spelling as a sympy expression: "2√6/3", "−3", "(√14/14 ; ...)"."""
    t = text.replace("\u2212", "-").replace("\u00b7", "*").replace("\u03c0", "pi")
    t = re.sub("(\\d)\u221a", "\\1*\u221a", t)
    t = re.sub(r"\u221a(\d+)", r"sqrt(\1)", t)
    t = re.sub(r"\u221a\(", "sqrt(", t)
    t = re.sub("(\\d)pi", "\\1*pi", t)
    return sympy.sympify(t, rational=True)


def vector_expressions(text):
    assert text.startswith("(") and text.endswith(")"), text
    return [expression(part) for part in text[1:-1].split(" ; ")]


def exact_part(line):
    """The value of a line "= VALUE" or "= VALUE ≈ DECIMAL"."""
    assert line.startswith("= "), line
    return line[2:].split(" \u2248 ")[0]


def decimal_of(text):
    return float(text.replace("\u2212", "-"))


def check_value(test, lines, want, vector=False):
    """The last value line against sympy's: exact, or where the exact text
    is too long, the decimals after "≈" close to it."""
    values = [line for line in lines if line.startswith(("= (", "\u2248 (") if vector else ("= ", "\u2248 "))]
    test.assertTrue(values, lines)
    line = values[-1]
    if line.startswith("= "):
        got = vector_expressions(exact_part(line)) if vector else [expression(exact_part(line))]
        for g, w in zip(got, want if vector else [want]):
            test.assertEqual(sympy.simplify(g - w), 0, lines)
            simplified_root(test, g)
        return True
    decimals = line[2:]
    got = [decimal_of(x) for x in decimals[1:-1].split(" ; ")] if vector else [decimal_of(decimals)]
    for g, w in zip(got, want if vector else [want]):
        test.assertAlmostEqual(g, float(w), places=6, msg=lines)
    return False


def simplified_root(test, expr):
    """Every root is of a square-free integer, and there is at most one."""
    roots = [p for p in sympy.preorder_traversal(expr) if isinstance(p, sympy.Pow) and p.exp == sympy.Rational(1, 2)]
    for root in roots:
        for prime, times in sympy.factorint(root.base).items():
            test.assertLess(times, 2, f"{expr}: {root.base} holds {prime}^{times}")


def sym(v):
    return [sympy.Rational(Fraction(x).numerator, Fraction(x).denominator) for x in v]


def norm(v):
    return sympy.sqrt(sum(x * x for x in v))


STANDARD_DEGREES = (0, 30, 45, 60, 90, 120, 135, 150, 180)

# Hand-picked: the textbook's cases, fractions, a zero component, the
# parallel and the opposite, and roots with square factors to take out.
HAND_PICKED = [
    ((1, 0, 0), (1, 1, 0)),
    ((1, 2, 3), (4, 5, 6)),
    ((2, 2, 1), (-1, 2, 2)),
    ((1, 1, 1), (2, 2, 2)),
    ((1, 1, 1), (-3, -3, -3)),
    ((Fraction(1, 2), Fraction(1, 3), 1), (Fraction(-2, 3), 4, Fraction(7, 5))),
    ((0, 3, 4), (12, 0, 5)),
    ((2, 4, 4), (1, 0, 1)),
    ((1, 1, 0), (-1, 0, 0)),
    ((3, 0, 0), (1, 1, 0)),
    ((1, 0, 0), (-1, 3, 0)),
    ((-1, 0, 0), (1, 0, 0)),
    ((0, 0, 5), (0, 7, 0)),
    ((Fraction(1, 6), Fraction(1, 6), Fraction(1, 6)), (Fraction(5, 4), 0, Fraction(-5, 4))),
]


def random_vectors(seed, count):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        def comp():
            if rng.random() < 0.3:
                return Fraction(rng.randint(-9, 9), rng.randint(1, 9))
            return rng.randint(-20, 20)
        a = tuple(comp() for _ in range(3))
        b = tuple(comp() for _ in range(3))
        if any(a) and any(b):
            out.append((a, b))
    return out


class ExactForms(unittest.TestCase):
    def check_length(self, v):
        lines = working(vector_keys(v) + "x")
        check_value(self, lines, norm(sym(v)))

    def check_normalised(self, v):
        lines = working(vector_keys(v) + "{502}")
        check_value(self, lines, [x / norm(sym(v)) for x in sym(v)], vector=True)

    def check_angle(self, a, b):
        lines = working(vector_keys(a) + "," + vector_keys(b) + "=")
        sa, sb = sym(a), sym(b)
        cos = sympy.radsimp(sum(x * y for x, y in zip(sa, sb)) / (norm(sa) * norm(sb)))
        check_value(self, lines[:-1], cos)
        alpha = sympy.acos(cos)
        degrees = sympy.simplify(alpha * 180 / sympy.pi)
        angle = lines[-1]
        if degrees.is_Integer and int(degrees) in STANDARD_DEGREES:
            m = re.match(r"\u03b1 = (\d+)\u00b0 = (\S+)", angle)
            self.assertTrue(m, (a, b, angle))
            self.assertEqual(int(m.group(1)), int(degrees))
            self.assertEqual(sympy.simplify(expression(m.group(2)) - alpha), 0, angle)
        else:
            m = re.match(r"\u03b1 (?:= arccos\((.+)\) )?\u2248 (\u2212?[\d.]+)\u00b0", angle)
            self.assertTrue(m, (a, b, angle))
            self.assertAlmostEqual(decimal_of(m.group(2)), float(degrees), places=5)
            if m.group(1):
                self.assertEqual(sympy.simplify(expression(m.group(1)) - cos), 0, angle)

    def check_products(self, a, b):
        sa, sb = sym(a), sym(b)
        lines = working(vector_keys(a) + "s" + vector_keys(b) + "=")
        check_value(self, lines, sum(x * y for x, y in zip(sa, sb)))
        lines = working(vector_keys(a) + "k" + vector_keys(b) + "=")
        check_value(self, lines, list(sympy.Matrix(sa).cross(sympy.Matrix(sb))), vector=True)
        for op, fn in (("+", lambda x, y: x + y), ("-", lambda x, y: x - y)):
            lines = working(vector_keys(a) + op + vector_keys(b) + "=")
            check_value(self, lines, [fn(x, y) for x, y in zip(sa, sb)], vector=True)
        s = sb[1]
        if s != 0:
            lines = working(vector_keys(a) + "/" + ";" + keys_of(b[1]) + "=")
            check_value(self, lines, [x / s for x in sa], vector=True)
            lines = working(vector_keys(a) + "*" + ";" + keys_of(b[1]) + "=")
            check_value(self, lines, [x * s for x in sa], vector=True)

    def test_hand_picked(self):
        for a, b in HAND_PICKED:
            with self.subTest(a=a, b=b):
                self.check_length(a)
                self.check_normalised(b)
                self.check_angle(a, b)
                self.check_products(a, b)

    def test_random_integer_and_fraction_vectors(self):
        for a, b in random_vectors(20270103, 25):
            with self.subTest(a=a, b=b):
                self.check_length(a)
                self.check_normalised(b)
                self.check_angle(a, b)
                self.check_products(a, b)

    def test_every_standard_angle_is_named(self):
        # For each standard angle the first pair of small integer vectors
        # that meets at it, found here from cos² and the sign.
        wanted = {0: (1, 1), 30: (Fraction(3, 4), 1), 45: (Fraction(1, 2), 1), 60: (Fraction(1, 4), 1),
                  90: (0, 0), 120: (Fraction(1, 4), -1), 135: (Fraction(1, 2), -1), 150: (Fraction(3, 4), -1),
                  180: (1, -1)}
        small = [v for v in itertools.product(range(-2, 3), repeat=3) if any(v)]
        for degrees, (cos_squared, sign) in wanted.items():
            pair = next((a, b) for a in small for b in small
                        if Fraction(sum(x * y for x, y in zip(a, b)) ** 2,
                                    sum(x * x for x in a) * sum(y * y for y in b)) == cos_squared
                        and (sum(x * y for x, y in zip(a, b)) > 0) - (sum(x * y for x, y in zip(a, b)) < 0) == sign)
            with self.subTest(degrees=degrees, pair=pair):
                self.check_angle(*pair)
                self.assertTrue(working(vector_keys(pair[0]) + "," + vector_keys(pair[1]) + "=")[-1]
                                .startswith(f"\u03b1 = {degrees}\u00b0 = "))

    def test_compound_interest_and_end_value(self):
        for capital, rate, years in ((1000, 5, 10), (Fraction(1, 3), 10, 2), (200, -50, 3), (1000, 5, 0)):
            with self.subTest(capital=capital, rate=rate, years=years):
                lines = working(f"{keys_of(capital)};{keys_of(rate)};{keys_of(years)}[Kn]")
                q = 1 + sym([rate])[0] / 100
                want = sym([capital])[0] * q ** years
                self.assertEqual(expression(exact_part(lines[-1])), want, lines)
        for payment, rate, years in ((100, 5, 10), (50, 0, 4), (Fraction(1, 2), 100, 3)):
            with self.subTest(payment=payment, rate=rate, years=years):
                lines = working(f"{keys_of(payment)};{keys_of(rate)};{keys_of(years)}[e.v.]")
                q = 1 + sym([rate])[0] / 100
                want = sum(sym([payment])[0] * q ** k for k in range(1, years + 1))
                self.assertEqual(expression(exact_part(lines[-1])), want, lines)

    def test_decimals_after_the_approximation_sign_are_close(self):
        lines = working("1;2;3,4;5;6=" + "C" + "1;2;2x" + "C" + "2;3;6{502}")
        checked = 0
        for line in lines:
            if " \u2248 " in line and line.startswith("= "):
                value, decimal = line[2:].split(" \u2248 ")
                if decimal.startswith("(") or not re.fullmatch(r"-?[\d.]+", decimal.replace("\u2212", "-")):
                    continue
                self.assertAlmostEqual(float(expression(value)), float(decimal.replace("\u2212", "-")), places=6)
                checked += 1
        self.assertGreater(checked, 0)


if __name__ == "__main__":
    unittest.main()
