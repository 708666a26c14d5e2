// Money books: 10,000 bookings (income, expense and transfer in turn, each
// recomputing the profit ratio) into a restaurant's and a company's block,
// and the month step of 20 restaurants' money books, 2 companies and 2
// franchises (interest, totals, ratings, every history shifted), each
// printed beside the 20 ms frame of the main loop as the share of a frame it
// takes (month step target: under 1 %). A restaurant's own month step (its
// ratings and statistics) comes with its processing; here its book closes
// its month.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "RunTimes.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "firm/money/MoneyBook.h"
#include "game/Economy.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int booking_count = 10000;
constexpr int restaurant_count = 20;

void bookings(benchmark::State& state) {
    std::vector<uint8_t> firm(13870), group(16612);
    MoneyBook firm_book(firm_money_layout, firm.data()), group_book(group_money_layout, group.data());
    for (auto _ : state) {
        for (int i = 0; i < booking_count; i += 2) {
            MoneyBook& book = (i & 2) ? group_book : firm_book;
            const float amount = float(i % 97) + 0.25f;
            switch (i % 3) {
                case 0:
                    book.add_income(i % 11, amount);
                    break;
                case 1:
                    book.add_expense(1 + i % 9, amount);
                    break;
                default:
                    book.transfer_between_accounts(3, 0, amount);
                    break;
            }
            book.add_income(0, amount);
        }
        benchmark::DoNotOptimize(firm.data());
        benchmark::DoNotOptimize(group.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(bookings)->Unit(benchmark::kMicrosecond);

void month_step(benchmark::State& state) {
    economy.interest_rate = 6;
    group_array.add_group(Group::type_player, "You");
    group_array.add_group(Group::type_ai, "Rival");
    for (int n = 1; n <= 2; ++n) {
        Group& g = *group_array.get(n);
        g.set_cash(1e6f);
        g.borrow(5000);
        franchise_array.create_franchise(0, int16_t(n));
        franchise_array.get(n)->add_income(0, 100);
    }
    std::vector<std::vector<uint8_t>> records(restaurant_count, std::vector<uint8_t>(13870));
    std::vector<MoneyBook> books;
    for (auto& r : records) {
        books.emplace_back(firm_money_layout, r.data());
        books.back().add_income(0, 100);
    }
    for (auto _ : state) {
        for (MoneyBook& book : books) book.close_month();
        franchise_array.process_new_month();
        group_array.process_new_month();
        benchmark::ClobberMemory();
    }
    franchise_array.delete_all();
    group_array.delete_all();
}

BENCHMARK(month_step)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ms = reporter.time("bookings") / 1000.0;
    std::printf("%d bookings: %.4f ms beside the %.0f ms frame of the main loop = %.3f %% of a frame\n",
                booking_count, ms, frame_ms, 100.0 * ms / frame_ms);
    const double month_ms = reporter.time("month_step") / 1000.0;
    std::printf(
        "month step of %d restaurants' books, 2 companies and 2 franchises: %.4f ms beside the %.0f ms frame = %.3f %% of a frame "
        "(target: under 1 %%)\n",
        restaurant_count, month_ms, frame_ms, 100.0 * month_ms / frame_ms);
    return 0;
}
