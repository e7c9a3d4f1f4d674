// The page's content, fetched in parts (content/index.json): the game starts as soon as the
// first part (the code's first screens) is in /content, and the level parts follow one at a
// time in the background, in the packer's order. A part is written into /content whole, in one
// go, so the game never sees half of one. A level chosen before its part is here asks for it to
// come next (zanthorelFetchFirst) and waits for it (zanthorelHasPart) behind the game's waiting
// screen. A failed fetch is tried again a little later, and again, for as long as the page is
// open. Once every part is here the page is told (onContentComplete).
Module.preRun = (Module.preRun || []).concat(function() {
  const ROOT = '/content';
  const RETRY_MS = [1000, 2000, 5000, 10000, 30000];
  const here = new Set();
  let queue = [];
  let parts = new Map();
  FS.mkdir(ROOT);

  function write(part, bytes) {
    let offset = 0;
    // (No destructuring: the toolchain's minifier mangles it.)
    part.files.forEach(function(file) {
      FS.writeFile(ROOT + '/' + file[0], bytes.subarray(offset, offset + file[1]));
      offset += file[1];
    });
    if (offset !== bytes.length) throw new Error('part ' + part.name + ' has ' + bytes.length + ' bytes, its index says ' + offset);
    here.add(part.name);
  }

  function fetchPart(part) {
    return fetch('content/' + part.file).then(function(response) {
      if (!response.ok) throw new Error('content/' + part.file + ': ' + response.status);
      return response.arrayBuffer();
    }).then(function(buffer) { write(part, new Uint8Array(buffer)); });
  }

  // Later parts, one at a time, each tried until it arrives.
  function fetchRest(attempt) {
    const part = queue.find(function(p) { return !here.has(p.name); });
    if (!part) {
      if (Module.onContentComplete) Module.onContentComplete();
      return;
    }
    fetchPart(part).then(function() { fetchRest(0); }, function(error) {
      console.warn('zanthorel: ' + part.name + ' did not arrive (' + error.message + '); trying again');
      setTimeout(function() { fetchRest(attempt + 1); }, RETRY_MS[Math.min(attempt, RETRY_MS.length - 1)]);
    });
  }

  Module.zanthorelHasPart = function(name) { return !parts.has(name) || here.has(name); };
  Module.zanthorelFetchFirst = function(name) {
    const part = parts.get(name);
    if (part) queue = [part].concat(queue.filter(function(p) { return p !== part; }));
  };

  addRunDependency('zanthorel-content');
  fetch('content/index.json').then(function(response) {
    if (!response.ok) throw new Error('content/index.json: ' + response.status);
    return response.json();
  }).then(function(index) {
    parts = new Map(index.parts.map(function(p) { return [p.name, p]; }));
    queue = index.parts.slice(1);
    return fetchPart(index.parts[0]);
  }).then(function() {
    removeRunDependency('zanthorel-content');
    fetchRest(0);
  }).catch(function(error) {
    console.warn('zanthorel: the game could not be fetched (' + error.message + ')');
    if (Module.onContentFailed) Module.onContentFailed();
  });
});
