#pragma once

/// BRINEHOLD_FOR_EACH(Step, entries...) expands Step once per entry, for up to 300 entries. An entry in parentheses
/// goes to Step##_GROUP as several arguments, any other to Step##_SINGLE.
#define BRINEHOLD_FOR_EACH(Step, ...) __VA_OPT__(BRINEHOLD_RESCAN(BRINEHOLD_EACH_1(Step, __VA_ARGS__)))

// clang-format off
#define BRINEHOLD_STEP(Step, entry) BRINEHOLD_STEP_AS(Step, BRINEHOLD_SECOND(BRINEHOLD_PROBE entry, SINGLE, ), entry)
#define BRINEHOLD_STEP_AS(Step, kind, entry) BRINEHOLD_STEP_PASTED(Step, kind, entry)
#define BRINEHOLD_STEP_PASTED(Step, kind, entry) BRINEHOLD_STEP_##kind(Step, entry)
#define BRINEHOLD_STEP_SINGLE(Step, entry) Step##_SINGLE(entry)
#define BRINEHOLD_STEP_GROUP(Step, entry) Step##_GROUP entry
#define BRINEHOLD_PROBE(...) , GROUP
#define BRINEHOLD_SECOND(...) BRINEHOLD_SECOND_OF(__VA_ARGS__)
#define BRINEHOLD_SECOND_OF(first, second, ...) second

// A macro cannot call itself, so every further round costs a rescan of all the text. Sixteen entries a round keep
// the rescans, which every file that includes a record pays for, few.
#define BRINEHOLD_EACH_1(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_2(S, __VA_ARGS__))
#define BRINEHOLD_EACH_2(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_3(S, __VA_ARGS__))
#define BRINEHOLD_EACH_3(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_4(S, __VA_ARGS__))
#define BRINEHOLD_EACH_4(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_5(S, __VA_ARGS__))
#define BRINEHOLD_EACH_5(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_6(S, __VA_ARGS__))
#define BRINEHOLD_EACH_6(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_7(S, __VA_ARGS__))
#define BRINEHOLD_EACH_7(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_8(S, __VA_ARGS__))
#define BRINEHOLD_EACH_8(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_9(S, __VA_ARGS__))
#define BRINEHOLD_EACH_9(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_10(S, __VA_ARGS__))
#define BRINEHOLD_EACH_10(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_11(S, __VA_ARGS__))
#define BRINEHOLD_EACH_11(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_12(S, __VA_ARGS__))
#define BRINEHOLD_EACH_12(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_13(S, __VA_ARGS__))
#define BRINEHOLD_EACH_13(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_14(S, __VA_ARGS__))
#define BRINEHOLD_EACH_14(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_15(S, __VA_ARGS__))
#define BRINEHOLD_EACH_15(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_EACH_16(S, __VA_ARGS__))
#define BRINEHOLD_EACH_16(S, e, ...) BRINEHOLD_STEP(S, e) __VA_OPT__(BRINEHOLD_AGAIN BRINEHOLD_PARENS(S, __VA_ARGS__))
#define BRINEHOLD_AGAIN() BRINEHOLD_EACH_1
#define BRINEHOLD_PARENS ()
#define BRINEHOLD_RESCAN(...) BRINEHOLD_SCAN_4(BRINEHOLD_SCAN_4(BRINEHOLD_SCAN_4(BRINEHOLD_SCAN_4(__VA_ARGS__))))
#define BRINEHOLD_SCAN_4(...) BRINEHOLD_SCAN_1(BRINEHOLD_SCAN_1(BRINEHOLD_SCAN_1(BRINEHOLD_SCAN_1(__VA_ARGS__))))
#define BRINEHOLD_SCAN_1(...) __VA_ARGS__
// clang-format on
