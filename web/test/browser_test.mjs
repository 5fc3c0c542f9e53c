// Plays the browser build in headless Chromium, as a person would: loads the page from a local
// server on 127.0.0.1, starts slot 1 with a click, chops wood, lets the game save, reloads the
// page and finds the wood still there, chops again and reloads at once, finds those chops kept
// too, then leaves with the back action (Escape). Every wait is on a condition (a console line,
// the screen's pixels, a value in the page), bounded by a deadline; the pauses between the
// chopping clicks only pace the player.
//
//   node browser_test.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
//
// Chromium is the system's (CHROMIUM, else chromium on PATH); nothing is downloaded.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { PNG } from "pngjs";
import { serve } from "../serve.mjs";

const [site, shots = join(tmpdir(), "orvik-browser-test")] = process.argv.slice(2);
if (!site) {
  console.error("usage: node browser_test.mjs SITE_FOLDER [SCREENSHOT_FOLDER]");
  process.exit(2);
}
mkdirSync(shots, { recursive: true });

const kSceneWidth = 1280;
const kSceneHeight = 720;
// Where the game's controls are, in scene coordinates (origin at the screen's centre).
const kSlot1Play = [-400, 75];
const kStartFramePlay = [0, 268];
const kTutorialStart = [0, 120];
const kChop = [-430, 240];
const kItemFile = "/orvik/data/item_data.save";
// The line the game logs for each finished chop.
const kChopped = "send event: chop_wood";

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) passes += 1;
  else failures += 1;
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  return ok;
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

async function until(what, condition, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The canvas as pixels, with a few numbers that tell a drawn game from a blank canvas.
async function shoot(page, name) {
  const png = PNG.sync.read(await page.locator("#canvas").screenshot({ path: join(shots, `${name}.png`) }));
  const colours = new Set();
  let dark = 0;
  for (let i = 0; i < png.data.length; i += 4 * 7) {
    const [r, g, b] = [png.data[i], png.data[i + 1], png.data[i + 2]];
    colours.add((r >> 3) * 1024 + (g >> 3) * 32 + (b >> 3));
    if (r + g + b < 30) dark += 1;
  }
  return { png, colours: colours.size, darkShare: dark / (png.data.length / 28) };
}

function looksLikeTheGame(shot) {
  return shot.colours > 200 && shot.darkShare < 0.5;
}

// The share of pixels that differ between two shots of the same size.
function difference(a, b) {
  let differing = 0;
  for (let i = 0; i < a.png.data.length; i += 4 * 7) {
    const delta = Math.abs(a.png.data[i] - b.png.data[i]) + Math.abs(a.png.data[i + 1] - b.png.data[i + 1]) +
      Math.abs(a.png.data[i + 2] - b.png.data[i + 2]);
    if (delta > 40) differing += 1;
  }
  return differing / (a.png.data.length / 28);
}

async function waitForNewScreen(page, before, name) {
  let shot;
  await until(`the screen after ${name}`, async () => {
    shot = await shoot(page, name);
    return difference(before, shot) > 0.2;
  });
  return shot;
}

// A point of the scene where it shows in the page.
async function pagePoint(page, [x, y]) {
  const box = await page.locator("#canvas").boundingBox();
  return [box.x + ((x + kSceneWidth / 2) * box.width) / kSceneWidth,
    box.y + ((y + kSceneHeight / 2) * box.height) / kSceneHeight];
}

async function clickScene(page, point) {
  await page.mouse.click(...(await pagePoint(page, point)));
}

async function woodInTheSave(page) {
  return page.evaluate((file) => {
    if (!Module.FS.analyzePath(file).exists) return 0;
    const items = JSON.parse(new TextDecoder().decode(Module.FS.readFile(file)));
    return items.drewno ? items.drewno.count : 0;
  }, kItemFile);
}

// `go` opens the page (a first visit, a reload); resolves with the first screen once it is drawn.
async function loadGame(page, go, name) {
  await go();
  await until("the game's first screen", () => page.evaluate(() => document.getElementById("cover").hidden));
  let shot;
  await until("a drawn first screen", async () => looksLikeTheGame((shot = await shoot(page, name))));
  return shot;
}

// A browser of its own profile, so IndexedDB starts empty and lasts across reloads.
async function launch(profile, options) {
  return chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run"],
    ...options,
  });
}

async function firstPage(context, lines) {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push(`pageerror: ${error.message}`));
  return page;
}

const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), "orvik-chromium-"));
let context = await launch(profile, { viewport: { width: 1100, height: 800 } }); // not 16:9: letterboxed
const lines = [];
try {
  const page = await firstPage(context, lines);
  const logged = (line) => until(`the console line "${line}"`, () => lines.includes(line));
  const count = (line) => lines.filter((seen) => seen === line).length;

  // The first visit: the save-slot screen, drawn and letterboxed.
  const first = await loadGame(page, () => page.goto(url), "1-first-screen");
  check(looksLikeTheGame(first), "the first screen is drawn");
  const box = await page.locator("#canvas").boundingBox();
  check(Math.abs(box.width / box.height - 16 / 9) < 0.01 && Math.round(box.width) === 1100,
    `the canvas is letterboxed to the window (${box.width} x ${box.height})`);
  // A browser starts the page's audio suspended until the first tap (headless Chromium may
  // not, so the test suspends it): the tap must bring the sound.
  const audio = await page.evaluate(async () => {
    const context = Module.SDL2?.audioContext;
    if (!context) return "no audio context";
    await context.suspend();
    return context.state;
  });

  await clickScene(page, kSlot1Play);
  const startFrame = await waitForNewScreen(page, first, "2-start-frame");
  check(audio === "suspended" &&
    (await until("the sound to start", () => page.evaluate(() => Module.SDL2.audioContext.state === "running"))),
  `the first click starts the sound (${audio} before it)`);

  // The start frame greets the player first.
  await clickScene(page, kStartFramePlay);
  const tutorial = await waitForNewScreen(page, startFrame, "3-tutorial");
  await clickScene(page, kTutorialStart);
  await waitForNewScreen(page, tutorial, "4-forest");
  // One chop takes several clicks at the start of the game.
  for (let i = 0; i < 8; i += 1) {
    await clickScene(page, kChop);
    await page.waitForTimeout(500);
  }
  await shoot(page, "5-chopped");

  // The player hides the tab: the game pauses and saves, and the save is reported once
  // IndexedDB holds it. Headless Chromium never hides its page, so the test tells it so.
  const setHidden = (hidden) => page.evaluate((hidden) => {
    for (const [property, value] of [["hidden", hidden], ["visibilityState", hidden ? "hidden" : "visible"]]) {
      Object.defineProperty(document, property, { value, configurable: true });
    }
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  await logged("app: paused request");
  await logged("ItemData: save");
  const wood = await woodInTheSave(page);
  check(wood > 0, `hiding the page saves the chopped wood (${wood})`);
  await setHidden(false);

  // A reload keeps the game: the slot shows a save, and the wood is in the file the game reads.
  lines.length = 0;
  const again = await loadGame(page, () => page.goto(url), "6-after-reload");
  check(difference(first, again) > 0.005, "after the reload the first screen shows slot 1 holding a save");
  check((await woodInTheSave(page)) === wood, `after the reload the wood is still there (${wood})`);
  await clickScene(page, kSlot1Play);
  await logged("ItemData: load");
  const startAgain = await waitForNewScreen(page, again, "7-start-frame-again");
  check(looksLikeTheGame(startAgain), "slot 1 plays on after the reload");

  // Ten chops, then a reload at once, without hiding the page first: the page saves as it goes.
  await clickScene(page, kStartFramePlay);
  await waitForNewScreen(page, startAgain, "8-forest-again");
  lines.length = 0;
  for (let taps = 0; count(kChopped) < 10; taps += 1) {
    if (taps === 200) throw new Error("200 taps did not make ten chops");
    await clickScene(page, kChop);
    await page.waitForTimeout(100);
  }
  const chops = count(kChopped);
  lines.length = 0;
  const reloaded = await loadGame(page, () => page.reload(), "9-after-quick-reload");
  // Taps still on their way when the page went are played before its save, so it may hold more.
  const woodKept = (await woodInTheSave(page)) - wood;
  check(woodKept >= chops, `a reload at once keeps the chops (${chops} chops, ${woodKept} more wood)`);

  // Leaving twice at once (a page put away: pagehide, then beforeunload) pauses, and so saves,
  // once. The saves' lines are not counted: the 30 s autosave may come in between.
  await clickScene(page, kSlot1Play);
  await logged("ItemData: load");
  await waitForNewScreen(page, reloaded, "10-start-frame-once-more");
  lines.length = 0;
  await page.evaluate(() => {
    window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: true }));
    window.dispatchEvent(new Event("beforeunload"));
  });
  await logged("ItemData: save");
  await until("the copies into IndexedDB to end", () => page.evaluate(() => Module.orvikSyncs === 0));
  check(count("app: paused request") === 1,
    `leaving twice at once pauses and saves once (${count("app: paused request")} pauses)`);

  // Escape is the phone's back action: the game saves and ends, and the page says so.
  lines.length = 0;
  await page.keyboard.press("Escape");
  await logged("app: go back request");
  await logged("ItemData: save");
  check(await until("the page to tell the game has ended", () =>
    page.evaluate(() => document.getElementById("status").textContent.includes("ended"))),
  "Escape saves and ends the game");

  check(!lines.some((line) => line.startsWith("pageerror")), "no script errors");

  // A phone: fingers instead of a mouse, in a tall window.
  await context.close();
  rmSync(profile, { recursive: true, force: true });
  context = await launch(profile, { viewport: { width: 400, height: 800 }, hasTouch: true, isMobile: true });
  const phone = await firstPage(context, lines);
  const screen = await loadGame(phone, () => phone.goto(url), "11-phone");
  await phone.touchscreen.tap(...(await pagePoint(phone, kSlot1Play)));
  check(looksLikeTheGame(await waitForNewScreen(phone, screen, "12-phone-start-frame")), "a finger's tap starts slot 1");
} catch (error) {
  check(false, error.message);
  console.log(`the page's console:\n  ${lines.join("\n  ")}`);
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`screenshots in ${shots}`);
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
