// SPDX-License-Identifier: MIT
// The calls the engine's worker answers, over a loaded engine module: kept
// apart from the worker's messages so that node's tests make the same calls.
// Each call returns its answer and, in `transfer`, the buffers of the typed
// arrays in it, which the worker hands over instead of copying.

// The records the worker holds, by id, and the races on them.
export function createEngineCalls(module) {
  const searches = new Map();
  const races = new Map();
  let nextId = 1;

  const searchOf = (id) => {
    const search = searches.get(id);
    if (!search) throw new Error(`no search ${id}`);
    return search;
  };
  const raceOf = (id) => {
    const race = races.get(id);
    if (!race) throw new Error(`no race ${id}`);
    return race;
  };
  const answer = (value, transfer = []) => ({ value, transfer });

  const calls = {
    record(maze, start, destination, settings) {
      const search = new module.RecordedSearch();
      const result = search.record(maze, start, destination, settings);
      if (!result.ok || result.stopped) {
        search.delete();
        return answer({ ...result, search: null });
      }
      const id = nextId++;
      searches.set(id, search);
      return answer({ ...result, search: id });
    },

    // The search alone, unrecorded, as orvanta-cli solve runs it: nothing
    // is kept.
    solve(maze, start, destination, settings) {
      return answer(module.solve(maze, start, destination, settings));
    },

    seek(id, step, most = -1) {
      return answer(searchOf(id).seek(step, most));
    },

    marks(id) {
      const marks = searchOf(id).marks();
      return answer(marks, [marks.buffer]);
    },

    values(id) {
      const values = searchOf(id).values();
      return answer(values, [values.depth.buffer, values.h.buffer, values.distance.buffer,
        values.headings.buffer]);
    },

    release(id) {
      if (searches.has(id)) {
        searches.get(id).delete();
        searches.delete(id);
        // A race on a search that is gone cannot be shown any more.
        for (const [raceId, race] of races)
          if (race.lanes.includes(id)) calls.release(raceId);
      } else if (races.has(id)) {
        races.get(id).timeline.delete();
        races.delete(id);
      }
      return answer(true);
    },

    compare(maze, start, destination, region) {
      return answer(module.compare(maze, start, destination, region));
    },

    race(lanes) {
      const timeline = new module.SearchRace();
      for (const id of lanes) timeline.addLane(searchOf(id));
      const id = nextId++;
      races.set(id, { timeline, lanes: [...lanes] });
      return answer({
        race: id,
        length: timeline.length(),
        units: lanes.map((_, lane) => timeline.units(lane)),
      });
    },

    raceAt(id, time, most = -1) {
      const { timeline, lanes } = raceOf(id);
      const transfer = [];
      const shown = lanes.map((searchId, lane) => {
        const search = searchOf(searchId);
        const step = timeline.stepAt(lane, time);
        const facts = search.seek(step, most);
        const marks = search.marks();
        transfer.push(marks.buffer);
        return { search: searchId, step, done: timeline.doneAt(lane, time), facts, marks };
      });
      return answer({ time, lanes: shown }, transfer);
    },
  };
  return calls;
}
