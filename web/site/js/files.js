// SPDX-License-Identifier: MIT
// Maze files in and out of the page: the file picker and files dropped on
// the page come in as bytes, and a save goes out as a download of the bytes
// the engine writes, named as the desktop names it (".txt" forced).

// Calls `open(name, bytes)` for a file chosen with `input` (an <input
// type=file>) or dropped on `dropArea`, which shows the class 'dropping'
// while a file is held over it.
export function attachFileOpening(input, dropArea, open) {
  const read = async (file) => {
    if (file)
      open(file.name, new Uint8Array(await file.arrayBuffer()));
  };
  input.addEventListener('change', () => {
    read(input.files[0]);
    input.value = '';
  });
  const holdsFiles = (event) => event.dataTransfer?.types?.includes('Files');
  dropArea.addEventListener('dragover', (event) => {
    if (!holdsFiles(event))
      return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    dropArea.classList.add('dropping');
  });
  dropArea.addEventListener('dragleave', (event) => {
    if (!dropArea.contains(event.relatedTarget))
      dropArea.classList.remove('dropping');
  });
  dropArea.addEventListener('drop', (event) => {
    if (!holdsFiles(event))
      return;
    event.preventDefault();
    dropArea.classList.remove('dropping');
    read(event.dataTransfer.files[0]);
  });
}

// The name a save gets: `name` with its extension replaced by ".txt", as
// File > Save forces it.
export function saveNameOf(name) {
  const base = (name || 'maze').replace(/\.[^./\\]*$/, '');
  return `${base || 'maze'}.txt`;
}

// Offers `bytes` as a download called `name`.
export function download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
