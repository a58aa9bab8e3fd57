#!/usr/bin/env python3
"""Fails when the libraries of the tree link each other in a cycle, or when a
library of the widget-free bottom reaches a widget kit.

Configures the tree again in a work folder with `cmake --graphviz` (tests and
benchmarks left out: only the libraries and the program matter), reads the
dependency graph and looks for a cycle. Each target named by --widget-free must
not reach, directly or through the libraries it links, one of the --forbidden
libraries nor a target outside the widget-free list that does. With --dot it
reads a given .dot file instead (to check the reader itself on a hand-made graph).

Links are not all: a widget-free library could still include a widget kit's
header and compile against the include paths of a neighbour. With --sources
(one per target: "target|source folder|file|file...") and --widget-headers
(the kits' include folders), every #include of those files is checked too: a
header of a widget kit, by its name (<QWidget>, <qwidget.h>) or its module
(<QtWidgets/QWidget>), fails. With --sources-only the graph is not read.
"""
import argparse
import os
import re
import subprocess
import sys

NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"([^"]*)"')
EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"')


def read_graph(path):
    names, edges = {}, {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            m = NODE.match(line)
            if m:
                names[m.group(1)] = m.group(2)
                continue
            m = EDGE.match(line)
            if m:
                edges.setdefault(m.group(1), set()).add(m.group(2))
    graph = {names[n]: set() for n in names}
    for src, dsts in edges.items():
        graph.setdefault(names.get(src, src), set()).update(names.get(d, d) for d in dsts)
    return graph


def find_cycle(graph):
    """One cycle as a list of names (first == last), or None."""
    WHITE, GREY, BLACK = 0, 1, 2
    colour = {n: WHITE for n in graph}
    for start in sorted(graph):
        if colour[start] != WHITE:
            continue
        # Iterative depth-first walk: the stack holds (node, remaining successors).
        path = [start]
        stack = [(start, iter(sorted(graph[start])))]
        colour[start] = GREY
        while stack:
            node, succ = stack[-1]
            nxt = next(succ, None)
            if nxt is None:
                colour[node] = BLACK
                stack.pop()
                path.pop()
                continue
            state = colour.setdefault(nxt, WHITE)
            if state == GREY:
                return path[path.index(nxt):] + [nxt]
            if state == WHITE:
                colour[nxt] = GREY
                path.append(nxt)
                stack.append((nxt, iter(sorted(graph.get(nxt, ())))))
    return None


def widget_links(graph, widget_free, forbidden):
    """For each widget-free target that reaches a forbidden library: the path to it."""
    found = {}
    for start in sorted(widget_free):
        if start not in graph:
            found[start] = [start, '(no such target)']
            continue
        # Breadth-first, remembering where each node was reached from.
        came_from = {start: None}
        queue = [start]
        while queue:
            node = queue.pop(0)
            if node in forbidden:
                path = []
                while node is not None:
                    path.append(node)
                    node = came_from[node]
                found[start] = list(reversed(path))
                break
            for nxt in sorted(graph.get(node, ())):
                if nxt not in came_from:
                    came_from[nxt] = node
                    queue.append(nxt)
    return found


INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def widget_header_names(folders):
    """The kits' module names and the headers they ship (file names)."""
    modules, names = set(), set()
    for folder in folders:
        modules.add(os.path.basename(os.path.normpath(folder)))
        if os.path.isdir(folder):
            names.update(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)))
    return modules, names


def widget_includes(sources, modules, names):
    """For each widget-free target: the (file, line, header) of its widget includes."""
    found = {}
    for spec in sources:
        parts = spec.split('|')
        target, folder, files = parts[0], parts[1], [f for f in parts[2:] if f]
        if not files and os.path.isdir(folder):
            # A header-only (interface) library lists no sources: its folder is what it is.
            files = sorted(n for n in os.listdir(folder) if n.endswith(('.h', '.cpp', '.c')))
        for name in files:
            path = name if os.path.isabs(name) else os.path.join(folder, name)
            if not os.path.isfile(path):
                continue  # generated later, by the build
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(1)
                    module = header.split('/', 1)[0] if '/' in header else None
                    if module in modules or (module is None and header in names):
                        found.setdefault(target, []).append((path, number, header))
    return found


def configure(cmake, source, work):
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, 'CMakeGraphVizOptions.cmake'), 'w', encoding='utf-8') as f:
        f.write('set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\n'
                'set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n'
                'set(GRAPHVIZ_EXTERNAL_LIBS TRUE)\n')
    dot = os.path.join(work, 'libraries.dot')
    subprocess.run([cmake, '-S', source, '-B', work, '-G', 'Ninja',
                    '-DOMBRIX_BUILD_TESTS=OFF', '-DOMBRIX_BUILD_BENCH=OFF',
                    '--graphviz=' + dot],
                   check=True, stdout=subprocess.DEVNULL)
    return dot


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--cmake', default='cmake')
    parser.add_argument('--source')
    parser.add_argument('--work')
    parser.add_argument('--dot', help='read this graph instead of configuring')
    parser.add_argument('--widget-free', default='', help='targets that must not reach a widget kit (,-separated)')
    parser.add_argument('--forbidden', default='Qt5::Widgets,Qt5::PrintSupport,Qt5::MultimediaWidgets',
                        help='the widget kits (,-separated)')
    parser.add_argument('--sources', action='append', default=[],
                        help='a widget-free target\'s sources: target|folder|file|file...')
    parser.add_argument('--widget-headers', action='append', default=[],
                        help='an include folder of a widget kit (its name is the module\'s)')
    parser.add_argument('--sources-only', action='store_true', help='check the includes alone')
    args = parser.parse_args()
    modules, names = widget_header_names(args.widget_headers)
    includes = widget_includes(args.sources, modules, names)
    for target, hits in sorted(includes.items()):
        for path, number, header in hits:
            print('widget-free target %s includes a widget kit: %s:%d: <%s>' % (target, path, number, header))
    if args.sources_only:
        if includes:
            return 1
        print('%d widget-free targets without a widget include' % len(args.sources))
        return 0
    dot = args.dot or configure(args.cmake, args.source, args.work)
    graph = read_graph(dot)
    if not graph:
        print('no target in', dot)
        return 1
    cycle = find_cycle(graph)
    if cycle:
        print('cycle between libraries: ' + ' -> '.join(cycle))
        return 1
    widget_free = [t for t in args.widget_free.split(',') if t]
    forbidden = set(t for t in args.forbidden.split(',') if t)
    links = widget_links(graph, widget_free, forbidden)
    for target, path in sorted(links.items()):
        print('widget-free target %s reaches a widget kit: %s' % (target, ' -> '.join(path)))
    if links or includes:
        return 1
    print('%d targets, no cycle, %d widget-free targets without a widget kit' % (len(graph), len(widget_free)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
