#pragma once

namespace zelto {

// Converts the fields of one list-file record, "rate years addition", and
// returns how many were converted, counted as sscanf(text, "%lf %d %lf")
// counts them: EOF (-1) when the text holds nothing but white space, else 0
// to 3. A field that is not converted leaves its variable as it was. The year
// digits are read into a 64-bit count that saturates instead of overflowing,
// so that the caller can tell an out-of-range year count.
int ConvertRecord(const char* text, double& rate, long long& years, double& addition);

}  // namespace zelto
