#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times scipy.sparse.csgraph.breadth_first_order from the start over the
grid graph of a maze that model_bench wrote (BM_BreadthFirstEverything), the
graph's construction not counted, and prints the best of three runs in
seconds of processor time, as the benchmarks count theirs.
Usage: scipy_bfs.py MAZE.bin"""
import sys
import time

import numpy
from scipy.sparse import coo_matrix
from scipy.sparse.csgraph import breadth_first_order


def grid_graph(path):
    with open(path, "rb") as maze:
        columns, rows, start_x, start_y = (int(v) for v in maze.readline().split())
        walls = numpy.frombuffer(maze.read(), dtype=numpy.uint8).reshape(rows, columns)
    free = walls == 0
    index = numpy.arange(rows * columns).reshape(rows, columns)
    # An edge between every two pathways side by side, both ways.
    right = free[:, :-1] & free[:, 1:]
    down = free[:-1, :] & free[1:, :]
    a = numpy.concatenate([index[:, :-1][right], index[:-1, :][down]])
    b = numpy.concatenate([index[:, 1:][right], index[1:, :][down]])
    ones = numpy.ones(2 * len(a), dtype=numpy.int8)
    graph = coo_matrix((ones, (numpy.concatenate([a, b]), numpy.concatenate([b, a]))),
                       shape=(rows * columns, rows * columns)).tocsr()
    return graph, start_y * columns + start_x


def main(path):
    graph, start = grid_graph(path)
    best = float("inf")
    for _ in range(3):
        began = time.process_time()
        breadth_first_order(graph, start, directed=True, return_predecessors=True)
        best = min(best, time.process_time() - began)
    print(best)


if __name__ == "__main__":
    main(sys.argv[1])
