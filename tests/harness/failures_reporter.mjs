// A node --test reporter that writes one JSON line for each test that
// failed, { file, name }, for tests/harness/repeat.js to count.
export default async function* failures(source) {
  for await (const event of source) {
    if (event.type !== 'test:fail' || event.data.details?.type === 'suite') continue;
    yield `${JSON.stringify({ file: event.data.file ?? '', name: event.data.name })}\n`;
  }
}
