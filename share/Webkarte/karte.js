// The published web map: builds the postal-code areas and the borders from
// the shared arcs of daten.js, draws them with MapLibre GL JS, places the
// labels as page elements (no glyph files are needed, so the map works
// from file:// without any server), and answers search, clicks and links
// such as #plz=80331 or #gebiet=12. Every text of the plan is set with
// textContent: names and contact texts are data, never markup.
(function () {
  'use strict';
  performance.mark('webkarte-start');
  const D = window.WEBKARTE;
  const meldungFeld = document.getElementById('meldung');
  if (!D || !window.maplibregl) {
    meldungFeld.hidden = false;
    meldungFeld.textContent = 'Die Kartendaten konnten nicht geladen werden.';
    return;
  }

  // ---- geometry from the arcs
  const R = D.raster;
  const boegen = D.boegen.map(function (a) {
    const punkte = new Array(a.length / 2);
    let x = 0, y = 0;
    for (let i = 0; i < a.length; i += 2) {
      x += a[i];
      y += a[i + 1];
      punkte[i / 2] = [x / R, y / R];
    }
    return punkte;
  });
  function bogen(n) { return n >= 0 ? boegen[n] : boegen[~n].slice().reverse(); }
  function ring(folge) {
    const punkte = [];
    for (const n of folge) {
      const b = bogen(n);
      for (let i = punkte.length ? 1 : 0; i < b.length; i++) punkte.push(b[i]);
    }
    return punkte;
  }

  const gebietVonNr = new Map();
  D.gebiete.forEach(function (g) { gebietVonNr.set(g.nr, g); });
  const einheitVon = D.ebenen.map(function (e) {
    const m = new Map();
    e.einheiten.forEach(function (u) { m.set(u.nr, u); });
    return m;
  });

  // Douglas-Peucker over one arc in degrees, its ends kept; a closed arc
  // keeps its farthest corner as well. Each arc is simplified once, so the
  // areas on both its sides keep meeting without gaps.
  function vereinfachen(b, toleranz) {
    if (b.length <= 2) return b;
    const behalten = new Uint8Array(b.length);
    behalten[0] = behalten[b.length - 1] = 1;
    const stapel = [];
    const geschlossen = b[0][0] === b[b.length - 1][0] && b[0][1] === b[b.length - 1][1];
    if (geschlossen) {
      let weitester = 1, d = -1;
      for (let i = 1; i < b.length - 1; i++) {
        const e = Math.hypot(b[i][0] - b[0][0], b[i][1] - b[0][1]);
        if (e > d) { d = e; weitester = i; }
      }
      behalten[weitester] = 1;
      stapel.push([0, weitester], [weitester, b.length - 1]);
    } else {
      stapel.push([0, b.length - 1]);
    }
    while (stapel.length) {
      const [a, z] = stapel.pop();
      if (z <= a + 1) continue;
      const ax = b[a][0], ay = b[a][1], dx = b[z][0] - ax, dy = b[z][1] - ay;
      const l = Math.hypot(dx, dy);
      let weitester = a, d = -1;
      for (let i = a + 1; i < z; i++) {
        const px = b[i][0] - ax, py = b[i][1] - ay;
        const e = l === 0 ? Math.hypot(px, py) : Math.abs(px * dy - py * dx) / l;
        if (e > d) { d = e; weitester = i; }
      }
      if (d > toleranz) {
        behalten[weitester] = 1;
        stapel.push([a, weitester], [weitester, z]);
      }
    }
    return b.filter(function (_, i) { return behalten[i]; });
  }
  // For the whole country at once: about a third of a pixel at zoom 7.
  const grobeBoegen = boegen.map(function (b) { return vereinfachen(b, 0.0025); });

  function ringAus(satz, folge) {
    const punkte = [];
    for (const n of folge) {
      const b = n >= 0 ? satz[n] : satz[~n].slice().reverse();
      for (let i = punkte.length ? 1 : 0; i < b.length; i++) punkte.push(b[i]);
    }
    return punkte;
  }

  // Per postal code: its rings, bounding box and place; per arc the areas
  // that walk it, each with its direction (+1 when the area lies left).
  const nutzung = D.boegen.map(function () { return []; });
  const plz = D.plz.map(function (p, i) {
    const ringe = p.r.map(ring);
    let x1 = 180, y1 = 90, x2 = -180, y2 = -90;
    for (const r of ringe) for (const q of r) {
      if (q[0] < x1) x1 = q[0];
      if (q[0] > x2) x2 = q[0];
      if (q[1] < y1) y1 = q[1];
      if (q[1] > y2) y2 = q[1];
    }
    // Rings counter-clockwise (as seen on the map) walk their arcs forwards.
    const links = ringe.map(function (r) {
      let summe = 0;
      for (let k = 0, j = r.length - 1; k < r.length; j = k++) summe += (r[j][0] - r[k][0]) * (r[j][1] + r[k][1]);
      return summe >= 0;
    });
    p.r.forEach(function (folge, r) {
      for (const n of folge) nutzung[n >= 0 ? n : ~n].push([i, (n >= 0) === links[r] ? 1 : -1]);
    });
    return { daten: p, ringe: ringe, links: links, box: [x1, y1, x2, y2], flaeche: (x2 - x1) * (y2 - y1) };
  });

  function gebietVon(i) { return D.plz[i].g; }
  function einheitVonPlz(i, ebene) {
    const g = gebietVonNr.get(D.plz[i].g);
    return g ? g.einheiten[ebene] || 0 : 0;
  }
  // The directed borders of groups of areas (a territory, a unit, a
  // colour): walks of an arc by areas of one group cancel in pairs, as
  // shared edges cancel in an outline; what is left is the group's border,
  // in the direction that keeps the group on its left.
  function gruppenkanten(gruppeVon) {
    const kanten = new Map();
    nutzung.forEach(function (liste, n) {
      if (!liste.length) return;
      const summe = new Map();
      for (const [i, richtung] of liste) {
        const g = gruppeVon(i);
        summe.set(g, (summe.get(g) || 0) + richtung);
      }
      summe.forEach(function (z, g) {
        if (!z) return;
        if (!kanten.has(g)) kanten.set(g, []);
        for (let k = 0; k < Math.abs(z); k++) kanten.get(g).push(z > 0 ? n : ~n);
      });
    });
    return kanten;
  }

  // Borders between territories and between the units of each level.
  function grenzen(satz, gruppeVon) {
    const auf = new Set();
    gruppenkanten(gruppeVon).forEach(function (liste, g) { if (g) for (const n of liste) auf.add(n >= 0 ? n : ~n); });
    return Array.from(auf).map(function (n) { return satz[n]; });
  }
  function grenzDaten(satz) {
    const features = [{ type: 'Feature', properties: { art: 'gebiet' }, geometry: { type: 'MultiLineString', coordinates: grenzen(satz, gebietVon) } }];
    D.ebenen.forEach(function (e, k) {
      features.push({ type: 'Feature', properties: { art: 'ebene', ebene: k }, geometry: { type: 'MultiLineString', coordinates: grenzen(satz, function (i) { return einheitVonPlz(i, k); }) } });
    });
    return { type: 'FeatureCollection', features: features };
  }

  // ---- colours
  const ohneFarbe = '#e4e4e4';
  const klasseVon = new Map();
  D.klassen.forEach(function (k) { klasseVon.set(k.nr, k); });
  function farbeNach(modus, i) {
    const p = D.plz[i];
    if (modus === 'wert') {
      const k = p.k !== undefined ? klasseVon.get(p.k) : null;
      return k ? k.farbe : '#f4f4f4';
    }
    const g = gebietVonNr.get(p.g);
    if (!g) return ohneFarbe;
    if (modus.startsWith('ebene')) {
      const k = Number(modus.slice(5));
      const u = einheitVon[k].get(g.einheiten[k]);
      return u ? u.farbe : ohneFarbe;
    }
    return g.farbe;
  }
  // Larger areas first, so that an enclave lies on top of the area around it.
  const zeichenfolge = plz.map(function (_, i) { return i; }).sort(function (a, b) { return plz[b].flaeche - plz[a].flaeche; });
  // The detailed areas: one feature per postal code.
  function flaechenDaten(modus) {
    const features = [];
    for (const i of zeichenfolge) {
      features.push({ type: 'Feature', id: i + 1, properties: { i: i, f: farbeNach(modus, i) }, geometry: { type: 'MultiPolygon', coordinates: plz[i].ringe.map(function (r) { return [r]; }) } });
    }
    return { type: 'FeatureCollection', features: features };
  }

  // The overview: the areas of one colour merged into polygons with holes,
  // from the coarse arcs whose two sides differ in colour (some hundred
  // polygons instead of every postal code).
  function innen(p, ring) {
    let drin = false;
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
      const a = ring[i], b = ring[j];
      if ((a[1] > p[1]) !== (b[1] > p[1]) && p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0]) drin = !drin;
    }
    return drin;
  }
  function uebersichtDaten(modus) {
    const farbeVon = D.plz.map(function (_, i) { return farbeNach(modus, i); });
    const kanten = gruppenkanten(function (i) { return farbeVon[i]; });
    const features = [];
    kanten.forEach(function (liste, farbe) {
      const start = new Map();
      const schluessel = function (q) { return q[0] + ',' + q[1]; };
      liste.forEach(function (n) {
        const b = grobeBoegen[n >= 0 ? n : ~n];
        const k = schluessel(n >= 0 ? b[0] : b[b.length - 1]);
        if (!start.has(k)) start.set(k, []);
        start.get(k).push(n);
      });
      const benutzt = new Set();
      const ringe = [];
      let offen = false;
      // Where several borders of the colour leave a corner, the one that
      // turns least clockwise from the way back keeps the same side.
      function winkel(x, y) { return Math.atan2(y, x); }
      for (const erster of liste) {
        if (benutzt.has(erster)) continue;
        const r = [];
        let n = erster;
        while (n !== undefined && !benutzt.has(n)) {
          benutzt.add(n);
          const b = n >= 0 ? grobeBoegen[n] : grobeBoegen[~n].slice().reverse();
          for (let i = r.length ? 1 : 0; i < b.length; i++) r.push(b[i]);
          const ende = b[b.length - 1], davor = b[b.length - 2];
          const zurueck = winkel(davor[0] - ende[0], davor[1] - ende[1]);
          let bester, kleinster = Infinity;
          for (const m of start.get(schluessel(ende)) || []) {
            if (benutzt.has(m)) continue;
            const c = m >= 0 ? grobeBoegen[m] : grobeBoegen[~m];
            const weiter = m >= 0 ? c[1] : c[c.length - 2];
            let w = zurueck - winkel(weiter[0] - ende[0], weiter[1] - ende[1]);
            while (w <= 0) w += 2 * Math.PI;
            if (w < kleinster) { kleinster = w; bester = m; }
          }
          n = bester;
        }
        if (r.length >= 4) ringe.push(r);
        const a = r[0], z = r[r.length - 1];
        if (a[0] !== z[0] || a[1] !== z[1]) offen = true;
      }
      // Where the borders of a colour do not close into rings (areas of
      // the base map that overlap), its areas are drawn one by one.
      if (offen) {
        const einzeln = [];
        D.plz.forEach(function (p, i) {
          if (farbeVon[i] !== farbe) return;
          p.r.forEach(function (folge) { const q = ringAus(grobeBoegen, folge); if (q.length >= 4) einzeln.push([q]); });
        });
        features.push({ type: 'Feature', properties: { f: farbe }, geometry: { type: 'MultiPolygon', coordinates: einzeln } });
        return;
      }
      // Counter-clockwise rings are outlines, clockwise ones holes of the
      // smallest outline around them.
      function flaeche(r) {
        let summe = 0;
        for (let k = 0, j = r.length - 1; k < r.length; j = k++) summe += (r[j][0] - r[k][0]) * (r[j][1] + r[k][1]);
        return summe / 2;
      }
      const polygone = [];
      const aussen = [];
      const loecher = [];
      ringe.forEach(function (r) { const a = flaeche(r); if (a > 0) { aussen.push([r, a]); polygone.push([r]); } else if (a < 0) loecher.push(r); });
      loecher.forEach(function (l) {
        let bei = -1, kleinste = Infinity;
        aussen.forEach(function (o, k) { if (o[1] < kleinste && innen(l[0], o[0])) { kleinste = o[1]; bei = k; } });
        if (bei >= 0) polygone[bei].push(l);
      });
      features.push({ type: 'Feature', properties: { f: farbe }, geometry: { type: 'MultiPolygon', coordinates: polygone } });
    });
    return { type: 'FeatureCollection', features: features };
  }

  let gesamt = [180, 90, -180, -90];
  plz.forEach(function (p) { gesamt = vereinigt(gesamt, p.box); });
  function vereinigt(a, b) { return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])]; }

  performance.mark('webkarte-daten');
  // ---- the map
  document.title = D.titel;
  document.getElementById('titel').textContent = D.titel;
  let modus = 'gebiet';
  const ebenenFarben = ['#303030', '#7a1f1f', '#1f3f7a', '#2f6a2f'];
  // The whole plan first drawn from the coarse lines; the full detail
  // follows once the first picture stands and takes over from zoom 7 on.
  const fuellung = ['case', ['boolean', ['feature-state', 'gewaehlt'], false], '#ffd400', ['get', 'f']];
  function schichtenFuer(quelle, fein) {
    const bereich = fein ? { minzoom: 7 } : {};
    const liste = [
      Object.assign({ id: quelle + '-flaeche', type: 'fill', source: quelle, paint: fein ? { 'fill-color': fuellung, 'fill-outline-color': ['step', ['zoom'], ['get', 'f'], 8.5, '#9a9a9a'] } : { 'fill-color': ['get', 'f'], 'fill-outline-color': ['get', 'f'] } }, bereich),
      Object.assign({ id: quelle + '-gebietsgrenze', type: 'line', source: 'grenzen' + (fein ? '' : '-grob'), filter: ['==', ['get', 'art'], 'gebiet'], paint: { 'line-color': '#404040', 'line-width': ['interpolate', ['linear'], ['zoom'], 5, 0.8, 10, 2] } }, bereich)
    ];
    D.ebenen.forEach(function (e, k) {
      liste.push(Object.assign({ id: quelle + '-ebene-' + k, type: 'line', source: 'grenzen' + (fein ? '' : '-grob'), filter: ['all', ['==', ['get', 'art'], 'ebene'], ['==', ['get', 'ebene'], k]], paint: { 'line-color': ebenenFarben[(k + 1) % ebenenFarben.length], 'line-width': ['interpolate', ['linear'], ['zoom'], 5, 1.6 + k, 10, 3 + k] } }, bereich));
    });
    return liste;
  }
  const schichten = [{ id: 'hintergrund', type: 'background', paint: { 'background-color': '#dfe9f2' } }].concat(schichtenFuer('grob', false));
  schichten.push(
    { id: 'auswahl-linie', type: 'line', source: 'auswahl', paint: { 'line-color': '#d40000', 'line-width': 3 } },
    { id: 'fahnen', type: 'circle', source: 'fahnen', paint: { 'circle-radius': 6, 'circle-color': ['get', 'farbe'], 'circle-stroke-color': '#fff', 'circle-stroke-width': 1.5 } }
  );
  const leer = { type: 'FeatureCollection', features: [] };
  // Areas and borders are cut into tiles side by side.
  maplibregl.setWorkerCount(Math.max(1, Math.min(2, navigator.hardwareConcurrency || 1)));
  const karte = new maplibregl.Map({
    container: 'karte',
    style: {
      version: 8,
      sources: {
        grob: { type: 'geojson', data: uebersichtDaten(modus), maxzoom: 9 },
        'grenzen-grob': { type: 'geojson', data: grenzDaten(grobeBoegen), maxzoom: 9 },
        auswahl: { type: 'geojson', data: leer },
        fahnen: { type: 'geojson', data: { type: 'FeatureCollection', features: D.fahnen.map(function (f, n) { return { type: 'Feature', properties: { n: n, farbe: f.farbe }, geometry: { type: 'Point', coordinates: f.p } }; }) } }
      },
      layers: schichten
    },
    bounds: [[gesamt[0], gesamt[1]], [gesamt[2], gesamt[3]]],
    fitBoundsOptions: { padding: 20 },
    maxZoom: 15,
    attributionControl: false,
    canvasContextAttributes: { preserveDrawingBuffer: true }
  });
  // The detail is prepared once the map is zoomed in, after the frame that
  // shows the new view (and a selection) is drawn from the overview.
  karte.on('zoomend', function () {
    if (karte.getZoom() >= 6.5 && !karte.getSource('fein')) karte.once('render', function () { setTimeout(feinLaden, 0); });
  });
  function feinLaden() {
    if (karte.getSource('fein')) return;
    karte.addSource('fein', { type: 'geojson', data: flaechenDaten(modus), tolerance: 0.3 });
    karte.addSource('grenzen', { type: 'geojson', data: grenzDaten(boegen), tolerance: 0.3 });
    schichtenFuer('fein', true).forEach(function (l) { karte.addLayer(l, 'auswahl-linie'); });
    auswahlZustand(true);
    karte.on('sourcedata', function geladen(e) {
      if (e.sourceId !== 'fein' || !karte.isSourceLoaded('fein')) return;
      karte.off('sourcedata', geladen);
      // From here on the coarse areas give way to the detailed ones.
      schichtenFuer('grob', false).forEach(function (l) { karte.setLayerZoomRange(l.id, 0, 7); });
    });
  }
  karte.addControl(new maplibregl.NavigationControl({ showCompass: false }), 'top-right');
  karte.addControl(new maplibregl.ScaleControl({ unit: 'metric', maxWidth: 120 }), 'bottom-left');
  karte.dragRotate.disable();
  karte.touchZoomRotate.disableRotation();
  window.webkarte = karte;

  // ---- labels as page elements, placed by priority without overlaps
  const ebeneOben = D.ebenen.length - 1;
  const kandidaten = [];
  D.gebiete.forEach(function (g) {
    let punkt = g.punkt;
    if (!punkt) {
      let box = null;
      plz.forEach(function (p) { if (p.daten.g === g.nr) box = box ? vereinigt(box, p.box) : p.box; });
      if (box) punkt = [(box[0] + box[2]) / 2, (box[1] + box[3]) / 2];
    }
    if (punkt) kandidaten.push({ text: g.name, punkt: punkt, klasse: 'gebiet', ab: 6.2, rang: 1 });
  });
  if (ebeneOben >= 0) {
    const summen = new Map();
    D.gebiete.forEach(function (g) {
      const u = g.einheiten[ebeneOben];
      if (!u || !g.punkt) return;
      const s = summen.get(u) || [0, 0, 0];
      s[0] += g.punkt[0]; s[1] += g.punkt[1]; s[2] += 1;
      summen.set(u, s);
    });
    summen.forEach(function (s, u) {
      const e = einheitVon[ebeneOben].get(u);
      if (e) kandidaten.push({ text: e.name, punkt: [s[0] / s[2], s[1] / s[2]], klasse: 'einheit', bis: 6.2, rang: 0 });
    });
  }
  D.orte.forEach(function (o) {
    const ab = o.e >= 500000 ? 5 : o.e >= 200000 ? 6.5 : o.e >= 80000 ? 7.5 : o.e >= 30000 ? 8.5 : o.e >= 10000 ? 9.5 : 10.5;
    kandidaten.push({ text: o.name, punkt: o.p, klasse: 'ort', ab: ab, rang: 2 });
  });
  kandidaten.sort(function (a, b) { return a.rang - b.rang; });
  const beschriftungen = document.getElementById('beschriftungen');
  const vorrat = [];
  let geplant = false;
  function beschriften() {
    geplant = false;
    const z = karte.getZoom();
    const leinwand = karte.getCanvas();
    const breite = leinwand.clientWidth, hoehe = leinwand.clientHeight;
    beschriftungen.style.width = breite + 'px';
    beschriftungen.style.height = hoehe + 'px';
    const belegt = [];
    let n = 0;
    for (const k of kandidaten) {
      if ((k.ab !== undefined && z < k.ab) || (k.bis !== undefined && z >= k.bis)) continue;
      const p = karte.project(k.punkt);
      const groesse = k.klasse === 'einheit' ? 15 : k.klasse === 'gebiet' ? 13 : 11;
      const w = k.text.length * groesse * 0.58 + 4, h = groesse + 4;
      const box = [p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2];
      if (box[2] < 0 || box[0] > breite || box[3] < 0 || box[1] > hoehe) continue;
      if (belegt.some(function (b) { return box[0] < b[2] && box[2] > b[0] && box[1] < b[3] && box[3] > b[1]; })) continue;
      belegt.push(box);
      let el = vorrat[n];
      if (!el) {
        el = document.createElement('div');
        vorrat.push(el);
        beschriftungen.appendChild(el);
      }
      el.className = 'beschriftung ' + k.klasse;
      el.textContent = k.text;
      el.style.transform = 'translate(' + Math.round(box[0] + 2) + 'px,' + Math.round(box[1] + 2) + 'px)';
      el.hidden = false;
      n++;
      if (n >= 400) break;
    }
    for (let i = n; i < vorrat.length; i++) vorrat[i].hidden = true;
  }
  function beschriftenPlanen() {
    if (!geplant) {
      geplant = true;
      requestAnimationFrame(beschriften);
    }
  }
  karte.on('move', beschriftenPlanen);
  karte.on('resize', beschriftenPlanen);
  // The printed page has another size: the map and its labels follow at once.
  function seiteAnpassen() {
    karte.resize();
    beschriften();
  }
  window.addEventListener('beforeprint', seiteAnpassen);
  window.addEventListener('afterprint', seiteAnpassen);

  // ---- selection, information, search
  const infoFeld = document.getElementById('info');
  const trefferListe = document.getElementById('treffer');
  function zahl(w) { return typeof w === 'number' ? w.toLocaleString('de-DE', { maximumFractionDigits: 2 }) : ''; }
  function element(name, text, klasse) {
    const el = document.createElement(name);
    if (text !== undefined) el.textContent = text;
    if (klasse) el.className = klasse;
    return el;
  }
  function zeile(dl, name, wert, klasse) {
    if (wert === undefined || wert === null || wert === '') return;
    dl.appendChild(element('dt', name));
    const dd = element('dd', undefined, klasse);
    if (wert instanceof Node) dd.appendChild(wert); else dd.textContent = String(wert);
    dl.appendChild(dd);
  }
  function farbfeld(farbe) {
    const f = element('span', undefined, 'farbfeld');
    f.style.backgroundColor = farbe;
    return f;
  }
  // Only web and mail addresses become links; anything else stays text.
  function verweis(text) {
    if (!/^(https?:\/\/|mailto:)/i.test(text)) return text;
    const a = element('a', text);
    a.href = text;
    a.rel = 'noopener noreferrer';
    a.target = '_blank';
    return a;
  }
  function gebietsblock(g, teile) {
    const h = element('h2');
    h.appendChild(farbfeld(g.farbe));
    h.appendChild(document.createTextNode(g.name));
    infoFeld.appendChild(h);
    const dl = element('dl');
    zeile(dl, 'Gebiet', 'Nr. ' + g.nr);
    D.ebenen.forEach(function (e, k) {
      const u = einheitVon[k].get(g.einheiten[k]);
      zeile(dl, e.name, u ? u.name : 'ohne Zuordnung');
      if (u && u.leiter) zeile(dl, 'Leitung', u.leiter);
    });
    if (g.kontakt) zeile(dl, 'Kontakt', g.kontakt, 'kontakt');
    if (g.link) zeile(dl, 'Link', verweis(g.link));
    if (D.werte) zeile(dl, 'Wert (Gebiet)', zahl(g.w));
    if (D.anzahl) zeile(dl, 'Anzahl (Gebiet)', zahl(g.n));
    if (teile !== undefined) zeile(dl, 'Postleitzahlen', teile);
    infoFeld.appendChild(dl);
  }
  function infoLeeren(titel) {
    infoFeld.replaceChildren();
    infoFeld.hidden = false;
    if (titel) infoFeld.appendChild(element('h2', titel));
  }
  function plzZeilen(liste) {
    const dl = element('dl');
    liste.slice(0, 60).forEach(function (i) {
      const p = D.plz[i];
      const g = gebietVonNr.get(p.g);
      let text = p.o + ' – ' + (g ? g.name : 'ohne Gebiet');
      if (D.werte && p.w !== undefined) text += ' – Wert ' + zahl(p.w);
      if (D.anzahl && p.n !== undefined) text += ' – Anzahl ' + zahl(p.n);
      zeile(dl, p.c, text);
    });
    if (liste.length > 60) zeile(dl, '…', 'und ' + (liste.length - 60) + ' weitere');
    return dl;
  }
  function plzInfo(liste, titel) {
    infoLeeren(titel);
    if (liste.length === 1) {
      const p = D.plz[liste[0]];
      const dl = element('dl');
      zeile(dl, 'PLZ', p.c);
      zeile(dl, 'Ort', p.o);
      if (D.werte) zeile(dl, 'Wert', p.w !== undefined ? zahl(p.w) : 'keine Daten');
      if (D.anzahl) zeile(dl, 'Anzahl', p.n !== undefined ? zahl(p.n) : 'keine Daten');
      infoFeld.appendChild(dl);
    } else {
      infoFeld.appendChild(plzZeilen(liste));
    }
    const gebiete = [];
    liste.forEach(function (i) { const g = gebietVonNr.get(D.plz[i].g); if (g && gebiete.indexOf(g) < 0) gebiete.push(g); });
    if (!gebiete.length) infoFeld.appendChild(element('p', 'Diese Postleitzahl gehört zu keinem Gebiet.'));
    gebiete.slice(0, 8).forEach(function (g) { gebietsblock(g); });
  }
  let gewaehlt = [];
  function auswahlZustand(an) {
    if (!karte.getSource('fein')) return;
    for (const i of gewaehlt) karte.setFeatureState({ source: 'fein', id: i + 1 }, { gewaehlt: an });
  }
  function auswaehlen(liste, zoomen) {
    auswahlZustand(false);
    gewaehlt = liste.slice();
    auswahlZustand(true);
    const features = liste.map(function (i) { return { type: 'Feature', properties: {}, geometry: { type: 'MultiPolygon', coordinates: plz[i].ringe.map(function (r) { return [r]; }) } }; });
    karte.getSource('auswahl').setData({ type: 'FeatureCollection', features: features });
    if (zoomen && liste.length) {
      let box = plz[liste[0]].box;
      liste.forEach(function (i) { box = vereinigt(box, plz[i].box); });
      karte.fitBounds([[box[0], box[1]], [box[2], box[3]]], { padding: 60, maxZoom: 11.5, duration: 0 });
    }
    auswahlGezeigt();
  }
  // Marks when the selection is drawn ("auswahl-gezeigt") and when the map
  // around it is complete ("auswahl-fertig"), for speed checks.
  let auswahlNummer = 0;
  function auswahlGezeigt() {
    const nummer = ++auswahlNummer;
    karte.once('render', function () {
      if (nummer !== auswahlNummer) return;
      performance.mark('auswahl-gezeigt');
      document.body.dataset.auswahl = String(nummer);
      karte.once('idle', function () { if (nummer === auswahlNummer) performance.mark('auswahl-fertig'); });
    });
    karte.triggerRepaint();
  }
  function gebietWaehlen(g, zoomen) {
    const liste = [];
    D.plz.forEach(function (p, i) { if (p.g === g.nr) liste.push(i); });
    infoLeeren();
    gebietsblock(g, liste.length);
    auswaehlen(liste, zoomen);
  }
  function linkSetzen(art, wert) {
    history.replaceState(null, '', '#' + art + '=' + encodeURIComponent(wert));
  }
  function meldung(text) {
    meldungFeld.hidden = !text;
    meldungFeld.textContent = text || '';
  }

  // Search index: postal code (with and without country), place names,
  // territory names, all in lower case.
  const codeIndex = new Map();
  const ortIndex = new Map();
  D.plz.forEach(function (p, i) {
    const c = p.c.toLowerCase();
    const ohneLand = c.slice(c.indexOf('-') + 1);
    for (const s of [c, ohneLand]) {
      if (!codeIndex.has(s)) codeIndex.set(s, []);
      codeIndex.get(s).push(i);
    }
    const o = p.o.toLowerCase();
    if (!ortIndex.has(o)) ortIndex.set(o, []);
    ortIndex.get(o).push(i);
  });
  const ortNamen = Array.from(ortIndex.keys()).sort();

  function suchen(text) {
    performance.mark('suche-start');
    const wort = text.trim().toLowerCase();
    trefferListe.replaceChildren();
    trefferListe.hidden = true;
    meldung('');
    if (!wort) return false;
    const treffer = [];
    const codes = codeIndex.get(wort.replace(/\s+/g, ''));
    if (codes) codes.forEach(function (i) { treffer.push({ art: 'plz', text: D.plz[i].c + ' ' + D.plz[i].o, liste: [i] }); });
    if (!codes && /^[a-z]{0,2}-?\d{1,5}$/.test(wort)) {
      // The start of a code: every postal code that begins with it.
      const teil = wort.replace(/^[a-z]{1,2}-/, '');
      const liste = [];
      D.plz.forEach(function (p, i) { const c = p.c.toLowerCase(); if (c.slice(c.indexOf('-') + 1).startsWith(teil)) liste.push(i); });
      if (liste.length) treffer.push({ art: 'plz', text: 'PLZ ' + text.trim() + '… (' + liste.length + ')', liste: liste });
    }
    D.gebiete.forEach(function (g) { if (g.name.toLowerCase().includes(wort)) treffer.push({ art: 'gebiet', text: 'Gebiet: ' + g.name, gebiet: g }); });
    D.ebenen.forEach(function (e, k) {
      e.einheiten.forEach(function (u) {
        if (!u.name.toLowerCase().includes(wort)) return;
        const liste = [];
        D.plz.forEach(function (p, i) { const g = gebietVonNr.get(p.g); if (g && g.einheiten[k] === u.nr) liste.push(i); });
        treffer.push({ art: 'einheit', text: e.name + ': ' + u.name, liste: liste, titel: e.name + ' ' + u.name });
      });
    });
    for (const o of ortNamen) {
      if (o.startsWith(wort) || (wort.length >= 3 && o.includes(wort))) {
        const liste = ortIndex.get(o);
        treffer.push({ art: 'ort', text: D.plz[liste[0]].o + (liste.length > 1 ? ' (' + liste.length + ' PLZ)' : ' (' + D.plz[liste[0]].c + ')'), liste: liste, titel: D.plz[liste[0]].o });
        if (treffer.length > 200) break;
      }
    }
    if (!treffer.length) {
      meldung('Keine Treffer für „' + text.trim() + '“.');
      return false;
    }
    if (treffer.length > 1) {
      treffer.slice(0, 100).forEach(function (t) {
        const li = element('li');
        const b = element('button', t.text);
        b.type = 'button';
        b.addEventListener('click', function () { trefferZeigen(t); });
        li.appendChild(b);
        trefferListe.appendChild(li);
      });
      trefferListe.hidden = false;
    }
    trefferZeigen(treffer[0]);
    return true;
  }
  function trefferZeigen(t) {
    if (t.art === 'gebiet') {
      gebietWaehlen(t.gebiet, true);
      linkSetzen('gebiet', t.gebiet.nr);
      return;
    }
    plzInfo(t.liste, t.art === 'plz' && t.liste.length === 1 ? undefined : t.titel);
    auswaehlen(t.liste, true);
    if (t.art === 'plz' && t.liste.length === 1) linkSetzen('plz', D.plz[t.liste[0]].c);
  }
  window.webkarteSuchen = suchen;

  document.getElementById('suchform').addEventListener('submit', function (e) {
    e.preventDefault();
    suchen(document.getElementById('suche').value);
  });
  document.getElementById('drucken').addEventListener('click', function () { window.print(); });

  karte.on('click', function (e) {
    // Enclaves lie on top: the smallest area that holds the point wins.
    let i = -1;
    for (const k of zeichenfolge) {
      const b = plz[k].box;
      const p = [e.lngLat.lng, e.lngLat.lat];
      if (p[0] < b[0] || p[0] > b[2] || p[1] < b[1] || p[1] > b[3]) continue;
      if (plz[k].ringe.some(function (r) { return innen(p, r); })) i = k;
    }
    if (i < 0) return;
    trefferListe.hidden = true;
    meldung('');
    plzInfo([i]);
    auswaehlen([i], false);
    linkSetzen('plz', D.plz[i].c);
  });
  karte.on('mouseenter', 'grob-flaeche', function () { karte.getCanvas().style.cursor = 'pointer'; });
  karte.on('mouseleave', 'grob-flaeche', function () { karte.getCanvas().style.cursor = ''; });
  karte.on('mouseenter', 'fein-flaeche', function () { karte.getCanvas().style.cursor = 'pointer'; });
  karte.on('mouseleave', 'fein-flaeche', function () { karte.getCanvas().style.cursor = ''; });

  // ---- colouring and legend
  const faerben = document.getElementById('faerben');
  function option(wert, text) { const o = element('option', text); o.value = wert; faerben.appendChild(o); }
  option('gebiet', 'Gebiete');
  D.ebenen.forEach(function (e, k) { option('ebene' + k, e.name); });
  if (D.werte && D.klassen.length) option('wert', 'Wert');
  document.getElementById('faerbenfeld').hidden = faerben.options.length < 2;
  faerben.addEventListener('change', function () {
    modus = faerben.value;
    karte.getSource('grob').setData(uebersichtDaten(modus));
    if (karte.getSource('fein')) karte.getSource('fein').setData(flaechenDaten(modus));
    legende();
  });
  function legende() {
    const feld = document.getElementById('legende');
    feld.replaceChildren(element('h3', 'Legende'));
    const ul = element('ul');
    let eintraege = [];
    if (modus === 'wert') {
      const benutzt = new Set(D.plz.map(function (p) { return p.k; }));
      eintraege = D.klassen.filter(function (k) { return benutzt.has(k.nr) && k.text; }).map(function (k) { return [k.farbe, k.text]; });
    } else if (modus.startsWith('ebene')) {
      const k = Number(modus.slice(5));
      eintraege = D.ebenen[k].einheiten.map(function (u) { return [u.farbe, u.name]; });
    } else {
      eintraege = D.gebiete.map(function (g) { return [g.farbe, g.name]; });
    }
    eintraege.forEach(function (e) {
      const li = element('li');
      li.appendChild(farbfeld(e[0]));
      li.appendChild(document.createTextNode(e[1]));
      ul.appendChild(li);
    });
    feld.appendChild(ul);
  }
  legende();

  // ---- links: #plz=80331, #plz=D-80331, #gebiet=12
  function linkLesen() {
    const m = /^#(plz|gebiet)=(.+)$/.exec(location.hash);
    if (!m) return;
    const wert = decodeURIComponent(m[2]);
    if (m[1] === 'gebiet') {
      const g = gebietVonNr.get(Number(wert));
      if (g) gebietWaehlen(g, true); else meldung('Das Gebiet ' + wert + ' gibt es auf dieser Karte nicht.');
      return;
    }
    const codes = codeIndex.get(wert.trim().toLowerCase());
    if (!codes) { meldung('Die Postleitzahl ' + wert + ' gibt es auf dieser Karte nicht.'); return; }
    plzInfo(codes);
    auswaehlen(codes, true);
  }
  window.addEventListener('hashchange', linkLesen);

  karte.once('load', function () {
    performance.mark('webkarte-load');
    beschriften();
    linkLesen();
    karte.once('idle', function () {
      performance.mark('karte-bereit');
      document.body.dataset.bereit = '1';
    });
  });
})();
