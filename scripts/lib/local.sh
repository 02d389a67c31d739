# Runs the optimised client against the local server. Whatever is started here is stopped at exit.

# Each entry is a process id and the moment at which that process began: once a process has ended, its id may
# be given to another program, which must be left alone.
started=()

# start_time <pid> prints when the process began, in clock ticks since boot; it fails if there is none.
start_time() {
    local stat
    stat=$(<"/proc/$1/stat") 2>/dev/null || return 1
    # The name in brackets may hold blanks; the start time is the 20th field after it.
    read -r -a fields <<<"${stat##*) }"
    echo "${fields[19]}"
}

# remember_started <pid> has the process stopped at exit, if it is still the same process then.
remember_started() {
    local began
    began=$(start_time "$1") && started+=("$1:$began")
}

stop_started() {
    local entry
    for entry in "${started[@]}"; do
        if [[ $(start_time "${entry%%:*}" 2>/dev/null) == "${entry#*:}" ]]; then
            kill "${entry%%:*}" 2>/dev/null
        fi
    done
    return 0
}
trap stop_started EXIT

# start_server [option...] sets $port. What the server prints afterwards can be read from $server_output.
start_server() {
    exec {server_output}< <(exec build/release/devserver/devserver "$@")
    remember_started $!
    read -r -t 30 -u "$server_output" port || fail "The local server did not start."
}

# start_client <package> <data folder> [option...] sets $client to its process id.
start_client() {
    local package=$1 data=$2 authority=build/release/devserver/authority.pem
    shift 2

    # The web view trusts what the home folder's certificate database holds, so the client gets a home of its own.
    local home certificates
    home=$(realpath -m "$data/home")
    certificates=$home/.pki/nssdb
    rm -rf "$certificates"
    mkdir -p "$certificates"
    certutil -d "sql:$certificates" -N --empty-password
    certutil -d "sql:$certificates" -A -t C,, -n local-server -i "$authority"

    # The position is in Bengaluru, where play is allowed.
    XAUTHORITY=${XAUTHORITY:-$HOME/.Xauthority} XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$HOME/.config} HOME=$home \
        "$package/rummy" --port-map "443:$port" --ca-file "$authority" --data-dir "$data" --location 12.97,77.59 "$@" &
    client=$!
    remember_started "$client"
}
