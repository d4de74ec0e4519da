#include "model/Grid.h"

Grid::Grid(std::int32_t columns, std::int32_t rows)
    : columns_(columns), rows_(rows),
      cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0) {}
