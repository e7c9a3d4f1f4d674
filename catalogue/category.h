#pragma once

namespace zanthorel {

// The two kinds of puzzle; each has its own catalogue, selection and play screen.
enum class Category { Fruit, Vegetable };

inline constexpr Category kCategories[] = {Category::Fruit, Category::Vegetable};

} // namespace zanthorel
