#!/usr/bin/python3
"""The example lines of the README and docs/, run as a reader runs them.

An example line is a line indented by four spaces, outside a fenced block, whose command (the first, or
one after && or ;) is zelta-host or zelta-sql. Each runs as written in an empty folder of its own, with
the shell set up by scripts/demo-env, the built programs first on PATH, offscreen, and a home and data
folder of its own that holds a copy of the demo database (so that a line without --db finds one).

  doc_examples.py list ROOT                         print FILE:LINE:LABEL of every example line (LABEL
                                                    doc-tours for a walk of the order or purchase windows)
  doc_examples.py template ROOT BINDIR DB           make the demo database the runs copy
  doc_examples.py run ROOT BINDIR DB FILE LINE      run one example line
  doc_examples.py help ROOT BINDIR                  every command of zelta-host --help is shown in docs/host.md
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

EXAMPLE = re.compile(r'^    (?:.*(?:&&|;) *)?(?:zelta-host|zelta-sql) ')


def doc_files(root):
    return [os.path.join(root, 'README.md')] + sorted(glob.glob(os.path.join(root, 'docs', '*.md')))


def example_lines(path):
    fenced = False
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if line.lstrip().startswith('```'):
                fenced = not fenced
            elif not fenced and EXAMPLE.match(line):
                yield number, line.strip()


def shell(root, bindir, command, cwd, env):
    preamble = f'. "{root}/scripts/demo-env" && PATH="{bindir}:$PATH"\n'
    return subprocess.run(['bash', '-c', preamble + command], cwd=cwd, env=env)


def isolated_env(top):
    env = {k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY')}
    for name, folder in (('HOME', 'home'), ('XDG_DATA_HOME', 'data'), ('XDG_CONFIG_HOME', 'config'),
                         ('XDG_CACHE_HOME', 'cache')):
        env[name] = os.path.join(top, folder)
        os.makedirs(env[name])
    env['QT_QPA_PLATFORM'] = 'offscreen'
    return env


def list_examples(root):
    for path in doc_files(root):
        for number, line in example_lines(path):
            tour = re.search(r'--play| orders\b| purchases\b', line.split('#', 1)[0])
            print(f'{os.path.relpath(path, root)}:{number}:{"doc-tours" if tour else "doc-examples"}')
    return 0


def make_template(root, bindir, db):
    os.makedirs(os.path.dirname(db), exist_ok=True)
    return shell(root, bindir, f'zelta-sql init "{db}" --demo --force', os.path.dirname(db), dict(os.environ)).returncode


def run_example(root, bindir, db, relpath, number):
    line = dict(example_lines(os.path.join(root, relpath))).get(int(number))
    if line is None:
        print(f'{relpath}:{number} is no longer an example line (reconfigure the build)')
        return 1
    print(f'{relpath}:{number}: {line}', flush=True)
    if '/tmp' in line:
        print('FAILED: the line names a file in the system\'s temporary folder; name one relative to the folder it runs in')
        return 1
    top = tempfile.mkdtemp(prefix='zelta-doc-example-')
    try:
        env = isolated_env(top)
        os.makedirs(os.path.join(env['XDG_DATA_HOME'], 'zelta'))
        shutil.copy(db, os.path.join(env['XDG_DATA_HOME'], 'zelta', 'demo.db'))
        work = os.path.join(top, 'work')
        os.makedirs(work)
        status = shell(root, bindir, line, work, env).returncode
        if status != 0:
            print(f'FAILED: exit status {status}')
        return 1 if status != 0 else 0
    finally:
        shutil.rmtree(top, ignore_errors=True)


def check_help(root, bindir):
    out = subprocess.run([os.path.join(bindir, 'zelta-host'), '--help'], capture_output=True, text=True).stdout
    listing = out.split('Commands:\n', 1)[-1].split('\n\n', 1)[0]
    commands = re.findall(r'^  ([a-z][a-z-]+)\b', listing, re.MULTILINE)
    with open(os.path.join(root, 'docs', 'host.md'), encoding='utf-8') as f:
        page = f.read()
    missing = [c for c in commands if not re.search(r'zelta-host (?:--\S+ \S+ )*' + re.escape(c) + r'\b|`' + re.escape(c) + '`', page)]
    for c in missing:
        print(f'zelta-host --help lists {c}, which docs/host.md does not show')
    if not commands:
        print('no commands found in zelta-host --help')
        return 1
    return 1 if missing else 0


def main(argv):
    action = argv[1] if len(argv) > 1 else ''
    if action == 'list' and len(argv) == 3:
        return list_examples(argv[2])
    if action == 'template' and len(argv) == 5:
        return make_template(*argv[2:])
    if action == 'run' and len(argv) == 7:
        return run_example(*argv[2:])
    if action == 'help' and len(argv) == 4:
        return check_help(*argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
